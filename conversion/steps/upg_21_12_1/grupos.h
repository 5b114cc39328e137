#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterIntegracoes(TnDMConvBase& conv);
void ConverterAutomacao(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);
void ConverterSimplesNacional(TnDMConvBase& conv);
void ConverterDissidios(TnDMConvBase& conv);
void ConverterSaudeESeguranca(TnDMConvBase& conv);

}  // namespace hublo
