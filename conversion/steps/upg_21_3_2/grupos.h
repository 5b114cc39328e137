#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterESocial(TnDMConvBase& conv);
void ConverterJobs(TnDMConvBase& conv);

}  // namespace hublo
