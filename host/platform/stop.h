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

/// The work met a safe point after a stop signal came.
class Stopped : public std::exception {
 public:
  explicit Stopped(int signal);
  const char* what() const noexcept override { return message_.c_str(); }
  const int signal;

 private:
  std::string message_;
};

/// While one lives, a stop signal is noted: the work sees it at its next safe point (`ThrowIfStopped`), and a call that
/// waits on a server is cut short (`Watchdog`). A second one ends the process, but in a working process of
/// `ContinueApart`, which is only ever stopped at a safe point.
class StopAtSafePoints {
 public:
  /// `farewell` is said on standard error where a stop ends the process at once.
  explicit StopAtSafePoints(std::string farewell);
  StopAtSafePoints(const StopAtSafePoints&) = delete;
  StopAtSafePoints& operator=(const StopAtSafePoints&) = delete;
  ~StopAtSafePoints();

  void Farewell(std::string farewell);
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

/// A safe point: raises Stopped once a stop signal has come, until it is taken up.
void ThrowIfStopped();
/// Whether ThrowIfStopped would raise.
bool StopPending();
/// The stop signal that came, if any. Once it is taken up, the work can tidy up: safe points let it pass.
std::optional<int> TakeUpStop();
/// Notes a stop, as SIGPIPE would, when the last write to standard output failed because nobody reads it any more.
void StopIfOutputLost();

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

/// "SIGINT" and the like.
std::string SignalName(int signal);
/// Ends the process as `signal` does, which a shell reports as 128 + signal.
[[noreturn]] void EndBy(int signal);

}  // namespace hublo::host
