#pragma once

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace hublo::host {

/// The signals by which an operator stops a run: SIGINT, SIGTERM and SIGHUP, and SIGPIPE, which standard output that
/// nobody reads any more stands for.
///
/// From this call on, made before any thread is started, they reach no handler: a client library may set its own, and
/// the Firebird client's waits for ever on a server that does not answer. A thread of this process takes them. Outside
/// `StopAtSafePoints`, a stop signal ends the process as the signal does.
void CatchStopSignals();

/// Why the work stops.
struct StopCause {
  /// The stop signal that came; 0 where a write failed instead.
  int signal = 0;
  /// The error of a write to standard output or error that failed, where no signal came.
  int writeError = 0;

  /// "SIGINT", or "standard output cannot be written: No space left on device".
  std::string Text() const;
  /// Whether the reader of standard output went away, as with head.
  bool ReaderGone() const;
};

/// The work met a safe point after a stop came.
class Stopped : public std::exception {
 public:
  explicit Stopped(StopCause cause);
  const char* what() const noexcept override { return message_.c_str(); }
  const StopCause cause;

 private:
  std::string message_;
};

/// While one lives, a stop signal is noted: the work sees it at its next safe point (`ThrowIfStopped`), and a call that
/// waits on a server is cut short (`Watchdog`). A second one ends the process at once, saying the farewell, but in a
/// working process of `ContinueApart`, which is only ever stopped at a safe point and says its own last words; the
/// process that waits for it passes on every signal and ends when it ends.
class StopAtSafePoints {
 public:
  /// `farewell` is said on standard error where a stop ends the process at once.
  explicit StopAtSafePoints(std::string farewell);
  StopAtSafePoints(const StopAtSafePoints&) = delete;
  StopAtSafePoints& operator=(const StopAtSafePoints&) = delete;
  ~StopAtSafePoints();

  void Farewell(std::string farewell);
};

/// While one lives, a commit is in flight whose answer changes the farewell, as that of the release that the database
/// records: a stop that ends the process meanwhile waits for the answer a few moments, and says `meanwhile` if none
/// comes, since the server may still commit what it was sent.
class FarewellInFlight {
 public:
  explicit FarewellInFlight(std::string meanwhile);
  FarewellInFlight(const FarewellInFlight&) = delete;
  FarewellInFlight& operator=(const FarewellInFlight&) = delete;
  /// Without Landed, the farewell stays as it was: the commit failed.
  ~FarewellInFlight();

  /// The commit is done, and from now on the farewell is `farewell`.
  void Landed(std::string farewell);
};

/// While one lives, a stop signal ends the process at once: around a wait that nothing can cut short, before anything
/// is open.
class EndOnStop {
 public:
  EndOnStop();
  EndOnStop(const EndOnStop&) = delete;
  EndOnStop& operator=(const EndOnStop&) = delete;
  ~EndOnStop();
};

/// Until the work begins, a stop that ends the process at once says `words`, where no farewell says more; empty, it
/// says nothing of its own.
void NotBegun(std::string words);

/// The command has done its work, as `words` say ("the backup finished, and X is whole"): from now on a stop that ends
/// the process at once says them, where no farewell says more.
void Finished(std::string words);
/// What Finished last said; "the command finished" before.
std::string FinishedWords();
/// From now on the process ends as this thread ends it, which it does within moments: a stop that comes meanwhile has
/// nothing left to stop, and the ending by it would run the tidying up into the teardown of the libraries.
void KeepTheEnd();

/// A safe point: raises Stopped once a stop has come, until it is acknowledged.
void ThrowIfStopped();
/// Whether ThrowIfStopped would raise.
bool StopPending();
/// How many stops have come so far: a wait that a further one must end watches it grow.
int StopsSeen();
/// The stop that came, if any, which this acknowledges: from now on the work can tidy up, as safe points let it pass.
std::optional<StopCause> AcknowledgeStop();
/// A stop, as a signal would be, when a write to standard output or error failed with `error`: SIGPIPE where nobody
/// reads it any more, and a failure otherwise, like a disk that is full.
void StopOnFailedWrite(int error);

/// Cuts a call that waits on a server short, from the thread that takes the stop signals: once a stop comes, and once
/// `bound` has passed. A stop that comes meanwhile says at once for what the call waits (`awaited`, such as "the
/// server at HOST to answer") and for how long at most, unless `awaited` is empty. A call that watches for itself has
/// no `cut`.
class Watchdog {
 public:
  enum class Cause { Stop, Expiry };
  Watchdog(std::chrono::milliseconds bound, std::function<void(Cause)> cut, std::string awaited);
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog();

  /// Whether the call was cut short because `bound` passed.
  bool Expired() const;

  /// What the watching thread keeps of it.
  struct Entry;

 private:
  Entry* entry_;
};

/// A file or folder of this process's own in the temporary folder, removed by a stop that ends the process at once,
/// where no destructor runs, until `ForgetOnStop` of the same path.
void RemoveOnStop(const std::filesystem::path& path);
void ForgetOnStop(const std::filesystem::path& path);

/// Done before a stop ends the process, where no destructor runs, from whichever thread ends it: the embedded engine's
/// shutdown, which lets go of the files that it holds as a detach would.
void BeforeEnding(std::function<void()> last);

/// "SIGINT" and the like.
std::string SignalName(int signal);
/// Ends the process as `signal` does, which a shell reports as 128 + signal.
[[noreturn]] void EndBy(int signal);
/// Ends the process as the stop says: by its signal, or as a failure where a write failed.
[[noreturn]] void EndAsStopped(const StopCause& cause);

}  // namespace hublo::host
