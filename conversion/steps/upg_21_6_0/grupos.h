#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterJobs(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);
void ConverterIndicadoresDeCusto(TnDMConvBase& conv);
void ConverterESocial(TnDMConvBase& conv);
void ConverterTermos(TnDMConvBase& conv);

// A change of the fiscal group.
void CriarRegistrosC180AC186(TnDMConvBase& conv);

}  // namespace hublo
