#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterFiscal(TnDMConvBase& conv);
void ConverterFolha(TnDMConvBase& conv);
void ConverterJobs(TnDMConvBase& conv);

}  // namespace hublo
