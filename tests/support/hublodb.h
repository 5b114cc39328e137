#pragma once

#include <string>

#include "tests/support/process.h"

namespace hublo::test {

/// Runs the built hublodb with the command's arguments.
Outcome Hublodb(Command command);

/// Exit code 1, and one line on standard error that holds `complaint`.
void ExpectFailure(const Outcome& outcome, const std::string& complaint);
/// The same with exit code 2.
void ExpectUsageError(const Outcome& outcome, const std::string& complaint);

}  // namespace hublo::test
