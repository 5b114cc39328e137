#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterAutomacao(TnDMConvBase& conv);
void ConverterFolha(TnDMConvBase& conv);
void ConverterIss(TnDMConvBase& conv);
void ConverterNfse(TnDMConvBase& conv);

}  // namespace hublo
