#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterIcms(TnDMConvBase& conv);

}  // namespace hublo
