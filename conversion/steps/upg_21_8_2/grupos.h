#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterAutomacao(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);
void ConverterSimplesNacional(TnDMConvBase& conv);
void ConverterContabil(TnDMConvBase& conv);

}  // namespace hublo
