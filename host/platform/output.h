#pragma once

#include <string_view>

namespace hublo::host {

/// From this call on, what the process writes to standard output and standard error (std::cout, std::cerr) is written
/// by threads of their own, and kept in memory until the reader takes it: a reader that stops reading never makes the
/// work wait, nor a stop. A write that fails stops the work at its next safe point (see StopAtSafePoints): one whose
/// reader has gone as SIGPIPE would, any other as a failure that the last words name.
void WriteOutputApart();

/// A line for standard error from any thread, such as the one that takes the stop signals.
void WriteError(std::string_view text);

/// How the process ends, which tells how long it waits for the reader to take what is left to write.
enum class Ending {
  /// Nothing is held any more, and the reader is waited for as long as it takes, or until a stop comes.
  Done,
  /// A failure or a stop, which waits for the reader a few moments only, or until a further stop comes.
  Early,
};
/// Whether the reader took everything.
bool AwaitReader(Ending ending);

}  // namespace hublo::host
