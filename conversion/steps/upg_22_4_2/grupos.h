#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterFolha(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);
void ConverterJobs(TnDMConvBase& conv);

}  // namespace hublo
