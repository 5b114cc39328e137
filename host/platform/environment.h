#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hublo::host {

/// Settings are environment variables.
std::optional<std::string> Setting(const std::string& name);

/// The folder of the running program, wherever it was started from.
std::filesystem::path ProgramFolder();
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

bool OutputIsTerminal();
/// Whether reading the descriptor would not wait: something arrived, or the other end closed or failed.
bool HasInput(int descriptor);

}  // namespace hublo::host
