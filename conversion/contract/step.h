#pragma once

#include <string_view>
#include <vector>

#include "conversion/contract/vocabulario.h"

namespace hublo {

/// A release: where it starts from, and its change groups in the order they run.
struct Step {
  std::string_view anterior;
  std::vector<void (*)(TnDMConvBase&)> grupos;
};

/// Each plug-in defines this once; its exports are built from it.
extern const Step kStep;

}  // namespace hublo
