#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterAmazonas(TnDMConvBase& conv);

// The change of that group that is a long table.
void IncluirImpostosAM(TnDMConvBase& conv);

}  // namespace hublo
