#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterSuframa(TnDMConvBase& conv);
void ConverterAjustes(TnDMConvBase& conv);
void ConverterFolha(TnDMConvBase& conv);

}  // namespace hublo
