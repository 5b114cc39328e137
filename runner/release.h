#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace hublo::runner {

/// A release of the application, such as 21.3.0.
class Release {
 public:
  explicit Release(std::string_view text);
  /// From the form that VerStrToLongWord gives a four-part release.
  explicit Release(std::uint32_t packed) : packed_(packed) {}

  std::string Text() const;
  auto operator<=>(const Release&) const = default;

 private:
  std::uint32_t packed_;
};

}  // namespace hublo::runner
