#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hublo::host {

// Case is folded for ASCII only, which is all that names and keywords need.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
/// The trimmed pieces between separators; none for an empty text.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// The text between two quotes, a quote inside it doubled.
std::string Quoted(std::string_view text, char quote);

}  // namespace hublo::host
