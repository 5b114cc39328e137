#pragma once

#include <string_view>

#include "framework/conv_base.h"

namespace hublo::sample {

inline constexpr std::string_view kRelease = "21.2.1";

/// Builds a small database of that release in an empty one.
void Create(TnDMConvBase& conv);

}  // namespace hublo::sample
