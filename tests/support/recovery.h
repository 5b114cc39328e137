#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "tests/support/database.h"
#include "tests/support/interruption.h"
#include "tests/support/process.h"
#include "tests/support/snapshot.h"

namespace hublo::test {

/// On copies of `start`: the step must end as an undisturbed run does when it is run twice, and when it is stopped as
/// a killed process would be and run again. A fixed spread of stopping points is tried; HUBLO_ALL_STOPS=1 takes all.
void ExpectRecovery(const Database& start, const runner::Plugin& plugin);

/// What an undisturbed upgrade of a copy of `start` to the newest release leaves, and how long it takes.
class UndisturbedRun {
 public:
  explicit UndisturbedRun(const Database& start);

  std::chrono::duration<double> Duration() const { return duration_; }
  /// Empty when the session's database holds the same schema and rows. Keys drawn from a generator and clock times
  /// are not compared.
  std::string DifferencesIn(host::Session& session) const;

 private:
  std::chrono::duration<double> duration_;
  Trace trace_;
  Snapshot expected_;
};

/// hublodb upgrade on copies of `start`, made durable, killed with SIGKILL and run again until it succeeds, until it
/// has been killed `kills` times. The kills are 0.1 to 1 times a fortieth of the undisturbed run apart, counted from
/// where the killed run had got to, and further apart while no progress is shown. Each copy must end as the undisturbed
/// run does, and no run may fail by itself. The moments come from HUBLO_KILL_SEED, or from a seed drawn and printed.
void ExpectRecoveryFromKills(const Database& start, std::size_t kills);

/// hublodb upgrade of the database at `url`, which `interrupt` disturbs half way through the undisturbed run's time and
/// then waits for. The run must fail with an error that names the release and the change, and the next run must end
/// as the undisturbed one.
void ExpectRecoveryFromInterruption(const std::string& url, const UndisturbedRun& undisturbed,
                                    const std::function<Outcome(Process& run)>& interrupt);

}  // namespace hublo::test
