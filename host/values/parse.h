#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/variant.h"

namespace hublo::host {

/// Nothing unless the whole text is an integer.
std::optional<std::int64_t> ParseInteger(std::string_view text);
/// Whether the text is digits with an optional minus sign and decimal point.
bool IsDecimal(std::string_view text);
/// A value of the given type from the text that a server writes for it, with dates in ISO 8601.
Variant ParseServerText(std::string_view text, TFieldType type);

}  // namespace hublo::host
