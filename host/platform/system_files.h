#pragma once

#include <filesystem>

namespace hublo::host {

inline constexpr const char* kFirebirdClient = "fbclient.dll";

/// This system's file for one that a plug-in calls by its Windows name. Any other name, and a full path that exists,
/// stay as they are.
std::filesystem::path SystemFile(const std::filesystem::path& file);

}  // namespace hublo::host
