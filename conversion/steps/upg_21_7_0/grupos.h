#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterSalarios(TnDMConvBase& conv);
void ConverterSaudeESeguranca(TnDMConvBase& conv);
void ConverterAutomacao(TnDMConvBase& conv);
void ConverterContabil(TnDMConvBase& conv);
void ConverterEfd(TnDMConvBase& conv);

}  // namespace hublo
