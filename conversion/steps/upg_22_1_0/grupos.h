#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterEscrituracoes(TnDMConvBase& conv);
void ConverterFolha(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);

}  // namespace hublo
