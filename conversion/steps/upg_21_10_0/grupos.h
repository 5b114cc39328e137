#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterFolha(TnDMConvBase& conv);
void ConverterDiversos(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);
void ConverterEFD(TnDMConvBase& conv);
void ConverterChaves(TnDMConvBase& conv);
void ConverterCalculoAutomatico(TnDMConvBase& conv);
void ConverterJobs(TnDMConvBase& conv);

}  // namespace hublo
