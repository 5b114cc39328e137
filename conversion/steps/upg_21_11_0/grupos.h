#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterFolha(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);

}  // namespace hublo
