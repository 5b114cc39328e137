#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterFolha(TnDMConvBase& conv);
void ConverterOperacoesFiscais(TnDMConvBase& conv);
void ConverterAutomacao(TnDMConvBase& conv);

}  // namespace hublo
