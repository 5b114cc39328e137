#pragma once

#include "conversion/contract/vocabulario.h"

namespace hublo {

/// Santa Catarina gave five credits new DCIP subtypes from October 2022, for the frames 15 and 16 of the DIME: closes
/// the old operations and creates their successors.
void SubstituirOperacoesDcip(TnDMConvBase& conv);

}  // namespace hublo
