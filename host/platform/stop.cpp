#include "host/platform/stop.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "framework/util.h"
#include "host/platform/apart.h"
#include "host/platform/output.h"

namespace hublo::host {

struct Watchdog::Entry {
  std::chrono::steady_clock::time_point deadline;
  std::function<void(Cause)> cut;
  std::string awaited;
  bool stopCut = false;
  std::atomic<bool> expired = false;
};

namespace {

constexpr std::array kStopSignals = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
/// How long a stop that ends the process at once waits for the answer to a commit in flight: a server that answers
/// at all answers a commit within moments.
constexpr std::chrono::seconds kCommitAnswerWait(2);

sigset_t StopSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kStopSignals) sigaddset(&set, signal);
  return set;
}

/// What the watching thread and the work share. The work's own thread only reads `requested` and `acknowledged` without
/// it.
struct Watch {
  std::mutex mutex;
  int signals = -1;
  int wake = -1;
  /// The working process of ContinueApart reads its stops from here, and the starter writes them.
  int fromStarter = -1;
  int toWorker = -1;
  bool worker = false;
  int safePoints = 0;
  int endOnStop = 0;
  std::string farewell;
  /// Of a FarewellInFlight: what is said while its commit has no answer yet.
  std::optional<std::string> meanwhile;
  /// What a stop says before the work begins.
  std::string notBegun;
  /// What the command did, once it is done.
  std::optional<std::string> finished;
  std::condition_variable landed;
  std::list<Watchdog::Entry*> watchdogs;
  /// Set once, before `requested`.
  StopCause cause;
  std::atomic<bool> requested = false;
  std::atomic<bool> acknowledged = false;
  std::atomic<bool> starterEnded = false;
  /// Every stop that came, the first and each further one, which ends a wait for the reader.
  std::atomic<int> stopsSeen = 0;
};

Watch& TheWatch() {
  static Watch watch;
  return watch;
}

void Say(const std::string& line) {
  WriteError("hublodb: " + line + "\n");
}

// Called with the mutex held. A server that does not answer keeps the stop waiting, up to the bound of the call in
// hand, and the operator is told so at once.
void NoteStop(Watch& watch, StopCause cause) {
  if (!watch.requested) {
    watch.cause = cause;
    watch.requested = true;
  }
  for (Watchdog::Entry* entry : watch.watchdogs) {
    if (std::exchange(entry->stopCut, true)) continue;
    if (entry->cut) entry->cut(Watchdog::Cause::Stop);
    // An operator who stopped the run waits to see it end; a write that failed has nobody waiting on its words.
    if (watch.worker || entry->awaited.empty() || cause.signal == 0) continue;
    const auto left = std::chrono::ceil<std::chrono::seconds>(entry->deadline - std::chrono::steady_clock::now());
    Say(Format("stopping (%s); waiting up to %d more seconds for %s; a second signal ends the run at once",
               cause.Text(), std::max<std::chrono::seconds::rep>(left.count(), 0), entry->awaited));
  }
}

/// The farewell once the commit in flight, if any, has its answer or has waited long enough for it.
std::string LastWords(Watch& watch, std::unique_lock<std::mutex>& lock) {
  watch.landed.wait_for(lock, kCommitAnswerWait, [&] { return !watch.meanwhile; });
  return watch.meanwhile.value_or(watch.farewell);
}

/// The working process stops at its next safe point and says where it leaves the database, at the first signal and
/// at every other: its last words come once it has let go of the file, and this process ends as it ends.
void PassOnToWorker(Watch& watch, int signal) {
  const auto byte = static_cast<char>(signal);
  if (write(watch.toWorker, &byte, 1) != 1) EndBy(signal);
}

/// The thread that ends the process. Another that comes to end it too, as the work that a second signal overtook,
/// leaves it to that one, whose words would otherwise be cut off.
std::atomic<std::thread::id> ender;

void ClaimTheEnd() {
  std::thread::id none;
  if (ender.compare_exchange_strong(none, std::this_thread::get_id()) || none == std::this_thread::get_id()) return;
  for (;;) pause();
}

/// Whether another thread ends the process, which needs nothing of this one.
bool EndClaimedElsewhere() {
  const std::thread::id claimed = ender;
  return claimed != std::thread::id() && claimed != std::this_thread::get_id();
}

/// Whether a stop has come that the work has not acknowledged yet, which safe points raise.
bool Unacknowledged(const Watch& watch) {
  return watch.requested && !watch.acknowledged;
}

/// What a stop does as it comes.
enum class StopCourse {
  /// A signal goes on to the working process of ContinueApart.
  PassOn,
  /// The process ends at once, with its last words.
  EndNow,
  /// The work stops at its next safe point, and a wait on a server is cut short.
  AtSafePoint,
};

/// Whether a stop ends this process at once: where the work has no safe point to stop at, around a wait that nothing
/// can cut short, or at the second stop. Never in a working process, which is only ever stopped at a safe point.
bool EndsAtOnce(const Watch& watch) {
  if (watch.worker) return false;
  const bool noSafePoint = watch.safePoints == 0;
  const bool waitNothingCuts = watch.endOnStop > 0;
  const bool secondStop = watch.requested;
  return noSafePoint || waitNothingCuts || secondStop;
}

// Called with the mutex held.
StopCourse CourseOf(const Watch& watch, const StopCause& cause) {
  // A failed write is this process's own.
  if (watch.toWorker >= 0 && cause.signal != 0) return StopCourse::PassOn;
  return EndsAtOnce(watch) ? StopCourse::EndNow : StopCourse::AtSafePoint;
}

void OnStop(Watch& watch, StopCause cause) {
  ++watch.stopsSeen;
  while (EndClaimedElsewhere()) pause();
  std::unique_lock lock(watch.mutex);
  switch (CourseOf(watch, cause)) {
    case StopCourse::PassOn:
      PassOnToWorker(watch, cause.signal);
      return;
    case StopCourse::EndNow:
      ClaimTheEnd();
      if (watch.safePoints > 0 && !watch.farewell.empty()) {
        Say(LastWords(watch, lock) + " (" + cause.Text() + ")");
      } else if (watch.finished) {
        Say(*watch.finished + " (" + cause.Text() + ")");
      } else if (!watch.notBegun.empty()) {
        Say(watch.notBegun + " (" + cause.Text() + ")");
      } else if (cause.writeError != 0) {
        Say(cause.Text());
      }
      EndAsStopped(cause);
    case StopCourse::AtSafePoint:
      NoteStop(watch, cause);
      return;
  }
}

void OnSignal(Watch& watch, int signal) {
  OnStop(watch, {.signal = signal});
}

void Expire(Watch& watch) {
  const std::lock_guard lock(watch.mutex);
  const auto now = std::chrono::steady_clock::now();
  for (Watchdog::Entry* entry : watch.watchdogs) {
    if (entry->deadline <= now && !entry->expired.exchange(true) && entry->cut) entry->cut(Watchdog::Cause::Expiry);
  }
}

int MillisecondsToNextDeadline(Watch& watch) {
  const std::lock_guard lock(watch.mutex);
  std::optional<std::chrono::steady_clock::time_point> next;
  for (const Watchdog::Entry* entry : watch.watchdogs) {
    if (!entry->expired && (!next || entry->deadline < *next)) next = entry->deadline;
  }
  if (!next) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, 60'000));
}

void WatchForStops() {
  Watch& watch = TheWatch();
  for (;;) {
    std::array<pollfd, 3> watched{
        {{watch.signals, POLLIN, 0}, {watch.wake, POLLIN, 0}, {watch.fromStarter, POLLIN, 0}}};
    if (poll(watched.data(), watched.size(), MillisecondsToNextDeadline(watch)) < 0) continue;
    if ((watched[1].revents & POLLIN) != 0) {
      eventfd_t ignored = 0;
      eventfd_read(watch.wake, &ignored);
    }
    if ((watched[0].revents & POLLIN) != 0) {
      signalfd_siginfo info{};
      if (read(watch.signals, &info, sizeof info) == sizeof info) OnSignal(watch, static_cast<int>(info.ssi_signo));
    }
    if (watched[2].revents != 0) {
      char byte = 0;
      if (read(watch.fromStarter, &byte, 1) == 1) {
        ++watch.stopsSeen;
        const std::lock_guard lock(watch.mutex);
        NoteStop(watch, {.signal = byte});
      } else {
        // Nobody waits for this process any more; the work stops at its next safe point without a word.
        const std::lock_guard lock(watch.mutex);
        watch.starterEnded = true;
        watch.fromStarter = -1;
      }
    }
    Expire(watch);
  }
}

void StartWatching(Watch& watch) {
  const sigset_t set = StopSignals();
  watch.signals = signalfd(-1, &set, SFD_CLOEXEC);
  watch.wake = eventfd(0, EFD_CLOEXEC);
  if (watch.signals < 0 || watch.wake < 0) throw Erro("cannot watch for the signals that stop a run");
  std::thread(WatchForStops).detach();
}

void Wake(Watch& watch) {
  eventfd_write(watch.wake, 1);
}

}  // namespace

void CatchStopSignals() {
  const sigset_t set = StopSignals();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  StartWatching(TheWatch());
}

bool StopCause::ReaderGone() const {
  return signal == SIGPIPE;
}

std::string StopCause::Text() const {
  if (signal != 0) return SignalName(signal);
  return std::string("standard output cannot be written: ") + std::strerror(writeError);
}

Stopped::Stopped(StopCause cause)
    : cause(cause), message_(cause.signal != 0 ? "stopped by " + cause.Text() : "stopped: " + cause.Text()) {}

StopAtSafePoints::StopAtSafePoints(std::string farewell) {
  Watch& watch = TheWatch();
  const std::lock_guard lock(watch.mutex);
  ++watch.safePoints;
  watch.farewell = std::move(farewell);
}

StopAtSafePoints::~StopAtSafePoints() {
  Watch& watch = TheWatch();
  const std::lock_guard lock(watch.mutex);
  --watch.safePoints;
}

void StopAtSafePoints::Farewell(std::string farewell) {
  Watch& watch = TheWatch();
  const std::lock_guard lock(watch.mutex);
  watch.farewell = std::move(farewell);
}

FarewellInFlight::FarewellInFlight(std::string meanwhile) {
  Watch& watch = TheWatch();
  const std::lock_guard lock(watch.mutex);
  watch.meanwhile = std::move(meanwhile);
}

FarewellInFlight::~FarewellInFlight() {
  Watch& watch = TheWatch();
  const std::lock_guard lock(watch.mutex);
  watch.meanwhile.reset();
  watch.landed.notify_all();
}

void FarewellInFlight::Landed(std::string farewell) {
  Watch& watch = TheWatch();
  const std::lock_guard lock(watch.mutex);
  watch.farewell = std::move(farewell);
  watch.meanwhile.reset();
  watch.landed.notify_all();
}

EndOnStop::EndOnStop() {
  Watch& watch = TheWatch();
  const std::lock_guard lock(watch.mutex);
  ++watch.endOnStop;
}

EndOnStop::~EndOnStop() {
  Watch& watch = TheWatch();
  const std::lock_guard lock(watch.mutex);
  --watch.endOnStop;
}

void NotBegun(std::string words) {
  Watch& watch = TheWatch();
  const std::lock_guard lock(watch.mutex);
  watch.notBegun = std::move(words);
}

void Finished(std::string words) {
  Watch& watch = TheWatch();
  const std::lock_guard lock(watch.mutex);
  watch.finished = std::move(words);
}

std::string FinishedWords() {
  Watch& watch = TheWatch();
  const std::lock_guard lock(watch.mutex);
  return watch.finished.value_or("the command finished");
}

void KeepTheEnd() {
  ClaimTheEnd();
}

void ThrowIfStopped() {
  if (!StopPending()) return;
  Watch& watch = TheWatch();
  const std::lock_guard lock(watch.mutex);
  throw Stopped(watch.cause);
}

bool StopPending() {
  return Unacknowledged(TheWatch());
}

int StopsSeen() {
  return TheWatch().stopsSeen;
}

std::optional<StopCause> AcknowledgeStop() {
  Watch& watch = TheWatch();
  if (!watch.requested) return std::nullopt;
  watch.acknowledged = true;
  const std::lock_guard lock(watch.mutex);
  return watch.cause;
}

// The signal of a failed write goes to the thread that wrote, where it stays blocked, and never to the one that takes
// the others: the write's error stands for it.
void StopOnFailedWrite(int error) {
  OnStop(TheWatch(), error == EPIPE ? StopCause{.signal = SIGPIPE} : StopCause{.writeError = error});
}

Watchdog::Watchdog(std::chrono::milliseconds bound, std::function<void(Cause)> cut, std::string awaited)
    : entry_(new Entry{
          .deadline = std::chrono::steady_clock::now() + bound, .cut = std::move(cut), .awaited = std::move(awaited)}) {
  Watch& watch = TheWatch();
  {
    const std::lock_guard lock(watch.mutex);
    watch.watchdogs.push_back(entry_);
    if (Unacknowledged(watch)) entry_->stopCut = true;
  }
  // The watching thread has nothing to do for a call that watches for itself.
  if (entry_->cut) Wake(watch);
}

Watchdog::~Watchdog() {
  Watch& watch = TheWatch();
  {
    const std::lock_guard lock(watch.mutex);
    watch.watchdogs.remove(entry_);
  }
  delete entry_;
}

bool Watchdog::Expired() const {
  return entry_->expired;
}

std::string SignalName(int signal) {
  return std::string("SIG") + sigabbrev_np(signal);
}

namespace {

struct Leftovers {
  std::mutex mutex;
  std::list<std::filesystem::path> paths;
  std::vector<std::function<void()>> lastActions;
};

Leftovers& OwnLeftovers() {
  static Leftovers leftovers;
  return leftovers;
}

}  // namespace

void RemoveOnStop(const std::filesystem::path& path) {
  Leftovers& leftovers = OwnLeftovers();
  const std::lock_guard lock(leftovers.mutex);
  leftovers.paths.push_back(path);
}

void ForgetOnStop(const std::filesystem::path& path) {
  Leftovers& leftovers = OwnLeftovers();
  const std::lock_guard lock(leftovers.mutex);
  if (const auto found = std::ranges::find(leftovers.paths, path); found != leftovers.paths.end()) {
    leftovers.paths.erase(found);
  }
}

void BeforeEnding(std::function<void()> last) {
  Leftovers& leftovers = OwnLeftovers();
  const std::lock_guard lock(leftovers.mutex);
  leftovers.lastActions.push_back(std::move(last));
}

namespace {

/// What every end by a stop does first, once, whichever thread comes to it.
void TidyUpBeforeEnding() {
  ClaimTheEnd();
  Leftovers& leftovers = OwnLeftovers();
  const std::lock_guard lock(leftovers.mutex);
  for (const auto& last : std::exchange(leftovers.lastActions, {})) last();
  for (const auto& path : leftovers.paths) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  AwaitReader(Ending::Early);
}

}  // namespace

void EndAsStopped(const StopCause& cause) {
  if (cause.signal != 0) EndBy(cause.signal);
  TidyUpBeforeEnding();
  _exit(EXIT_FAILURE);
}

void EndBy(int signal) {
  TidyUpBeforeEnding();
  std::signal(signal, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  raise(signal);
  _exit(128 + signal);
}

namespace apart {

void BeforeFork() {
  TheWatch().mutex.lock();
}

void InStarter(int toWorker) {
  Watch& watch = TheWatch();
  watch.toWorker = toWorker;
  watch.mutex.unlock();
}

void InWorker(int fromStarter) {
  Watch& watch = TheWatch();
  watch.fromStarter = fromStarter;
  watch.worker = true;
  watch.mutex.unlock();
  // The thread that watched went no further than the fork.
  if (watch.signals >= 0) {
    close(watch.signals);
    close(watch.wake);
    StartWatching(watch);
  }
}

bool StarterEnded() {
  return TheWatch().starterEnded;
}

}  // namespace apart

}  // namespace hublo::host
