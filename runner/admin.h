#pragma once

#include <CLI/App.hpp>
#include <string>

namespace hublo::runner {

/// Adds `admin` and its subcommands. They read `url` when they run.
void AddAdminCommands(CLI::App& app, const std::string& url);

}  // namespace hublo::runner
