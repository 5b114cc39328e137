#pragma once

#include <cstddef>
#include <string>

namespace hublo::host {

/// How many errors were written to the log, which is the only trace that a plug-in leaves of one that it swallows.
std::size_t LoggedErrors();

/// A line of standard input. A terminal shows the prompt, and not what is typed.
std::string ReadSecret(const char* prompt);

}  // namespace hublo::host
