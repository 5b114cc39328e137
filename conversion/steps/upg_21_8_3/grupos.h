#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterFolha(TnDMConvBase& conv);
void ConverterContabil(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);
void ConverterContribuicoes(TnDMConvBase& conv);
void ConverterAutomacao(TnDMConvBase& conv);
void ConverterESocial(TnDMConvBase& conv);

}  // namespace hublo
