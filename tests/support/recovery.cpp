#include "tests/support/recovery.h"

#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <set>

#include "host/platform/clock.h"
#include "host/platform/environment.h"
#include "host/values/text.h"
#include "runner/upgrade.h"
#include "tests/support/database_test.h"
#include "tests/support/hublodb.h"

namespace hublo::test {
namespace {

constexpr std::size_t kSpread = 3;

std::set<std::size_t> ChooseStops(std::size_t count) {
  const std::size_t wanted = host::Switch("HUBLO_ALL_STOPS") ? count : std::min(count, kSpread);
  std::set<std::size_t> stops;
  for (std::size_t i = 0; i < wanted; ++i) stops.insert((2 * i + 1) * count / (2 * wanted));
  return stops;
}

/// Reading hundreds of tables after every stop would take hours, so only those that a run can have touched are read:
/// the ones it names, and the ones that the undisturbed run changed through a cascade or a trigger.
class Touched {
 public:
  Touched(const Snapshot& before, const Snapshot& after) {
    for (const auto& [name, lines] : after) {
      if (!before.contains(name) || before.at(name) != lines) names_.insert(name);
    }
  }

  void AddNamedIn(const Trace& trace) {
    for (std::string statement : trace.statements) {
      std::ranges::replace_if(
          statement, [](unsigned char c) { return std::isalnum(c) == 0 && c != '_'; }, ' ');
      for (std::string& word : host::Split(host::ToUpper(statement), ' ')) names_.insert(std::move(word));
    }
  }

  bool operator()(const std::string& name) const { return name == "triggers" || names_.contains(name); }

  Snapshot Narrow(Snapshot snapshot) const {
    for (auto& [name, lines] : snapshot) {
      if (!(*this)(name)) lines.clear();
    }
    return snapshot;
  }

 private:
  std::set<std::string> names_;
};

/// A generator does not take back what a rolled-back transaction drew, so such keys differ from run to run. They are
/// hidden where the run's inserts draw their first value, which has to be the table's first column.
Snapshot HideDrawnKeys(Snapshot snapshot, const Trace& trace) {
  static const std::regex kDraws(R"(INSERT INTO (\w+) *\([^)]*\) *VALUES *\( *(GEN_ID|NEXTVAL)\()", std::regex::icase);
  std::set<std::string> tables;
  for (const std::string& statement : trace.statements) {
    std::smatch match;
    if (std::regex_search(statement, match, kDraws)) tables.insert(host::ToUpper(match.str(1)));
  }
  for (const std::string& table : tables) {
    Lines& lines = snapshot[table];
    for (std::string& line : lines) {
      if (const auto end = line.find('|'); end != std::string::npos) line.replace(0, end, "drawn");
    }
    std::ranges::sort(lines);
  }
  return snapshot;
}

/// Where a run of hublodb had got to: the release that it was taking, and how many of its progress lines it had shown.
class Reached {
 public:
  Reached() = default;
  explicit Reached(const std::string& output) {
    static const std::regex kHeading(R"(\[\d+/\d+\] (\S+))");
    for (const std::string& line : host::Split(output, '\n')) {
      std::smatch heading;
      if (std::regex_match(line, heading, kHeading)) {
        release_ = heading.str(1);
        lines_ = 0;
      } else if (!line.empty()) {
        ++lines_;
      }
    }
  }

  /// By a later run, which starts with the step that this one was taking, or with a later one.
  bool IsPassedIn(const std::string& output) const {
    const Reached later(output);
    return !later.release_.empty() && (later.release_ != release_ || later.lines_ >= lines_);
  }
  bool IsLeftBehindIn(const std::string& output) const {
    const Reached later(output);
    return IsPassedIn(output) && later != *this;
  }

  bool operator==(const Reached&) const = default;
  const std::string& Release() const { return release_; }

 private:
  std::string release_;
  std::size_t lines_ = 0;
};

}  // namespace

void ExpectRecovery(const Database& start, const runner::Plugin& plugin) {
  const auto step = [&](host::Session& session) { runner::RunStep(session, plugin); };

  const auto undisturbed = start.Copy();
  const Trace trace = RunTraced(*undisturbed, step);
  const Snapshot expected = SnapshotOf(*undisturbed);

  EXPECT_EQ(ErrorOf([&] { RunTraced(*undisturbed, step); }), "") << "in a second run";
  std::string differences = Differences(expected, SnapshotOf(*undisturbed));
  ASSERT_TRUE(differences.empty()) << "after a second run:\n" << differences;

  Touched touched(SnapshotOf(start), expected);
  touched.AddNamedIn(trace);
  const auto stops = ChooseStops(trace.stoppingPoints.size());
  for (const std::size_t stop : stops) {
    SCOPED_TRACE(Format("stopped at point %d, before: %s", stop, LeftStr(trace.stoppingPoints[stop], 200)));
    const auto database = start.Copy();
    RunTraced(*database, step, stop);
    differences = ErrorOf([&] { touched.AddNamedIn(RunTraced(*database, step)); });
    if (differences.empty()) {
      host::Session session(database->Connect(), database->server);
      differences = Differences(HideDrawnKeys(touched.Narrow(expected), trace),
                                HideDrawnKeys(TakeSnapshot(session, touched), trace));
    }
    EXPECT_TRUE(differences.empty()) << differences;
  }
  std::cout << Format("%s: %d of %d stopping points\n", plugin.release.Text(), stops.size(),
                      trace.stoppingPoints.size());
}

UndisturbedRun::UndisturbedRun(const Database& start) {
  const auto database = start.Copy();
  const auto begin = std::chrono::steady_clock::now();
  trace_ = RunTraced(*database, [](host::Session& session) {
    for (const auto& plugin : BuiltChain().Between(*runner::RecordedRelease(session), BuiltChain().Newest())) {
      runner::RunStep(session, plugin);
    }
  });
  duration_ = std::chrono::steady_clock::now() - begin;
  expected_ = HideDrawnKeys(SnapshotOf(*database), trace_);
}

std::string UndisturbedRun::DifferencesIn(host::Session& session) const {
  return Differences(expected_, HideDrawnKeys(TakeSnapshot(session), trace_));
}

void ExpectRecoveryFromKills(const Database& start, std::size_t kills) {
  constexpr double kLongestStretch = 40;
  const std::uint32_t seed = host::NumberSetting("HUBLO_KILL_SEED").value_or(std::random_device()());
  SCOPED_TRACE(Format("replay with HUBLO_KILL_SEED=%d", seed));
  std::mt19937_64 random(seed);
  // A user's commits wait for the disk, and so a kill lands inside one as often as it would for them.
  start.MakeDurable();
  const UndisturbedRun undisturbed(start);
  std::uniform_real_distribution<double> apart(0.1 * undisturbed.Duration().count() / 40,
                                               undisturbed.Duration().count() / 40);

  std::size_t killed = 0;
  std::size_t copies = 0;
  std::map<std::string, std::size_t> killedIn;
  while (killed < kills) {
    const auto database = start.Copy();
    ++copies;
    Reached reached;
    double stretch = 1;
    for (std::size_t failures = 0;;) {
      Process run({{host::ProgramFolder() / "hublodb", "--database", database->Url(), "upgrade"}});
      // The next moment is counted from where the killed run had got to, which this one first takes up again.
      std::optional<Outcome> outcome;
      while (!(outcome = run.Wait(std::chrono::milliseconds(2))) && !reached.IsPassedIn(run.Output())) {
      }
      if (!outcome && killed < kills && stretch > kLongestStretch) {
        // Left alone, a run must get past the change that outlasted every spacing: one that cannot is stuck.
        const std::string change = host::Split(host::Trim(run.Output()), '\n').back();
        const auto since = host::SteadyNow();
        const auto bound = since + 4 * undisturbed.Duration();
        while (!(outcome = run.Wait(std::chrono::milliseconds(100))) && !reached.IsLeftBehindIn(run.Output())) {
          if (host::SteadyNow() < bound) continue;
          ADD_FAILURE() << Format("stuck on copy %d after %d kills, at: %s", copies, killed, change);
          return;
        }
        std::cout << Format("copy %d, left alone at %s, got past it in %d ms\n", copies, change,
                            std::chrono::duration_cast<std::chrono::milliseconds>(host::SteadyNow() - since).count())
                  << std::flush;
        stretch = 1;
      }
      if (!outcome && killed < kills) {
        outcome = run.Wait(std::chrono::milliseconds(static_cast<long>(stretch * apart(random) * 1000)));
      }
      if (!outcome && killed < kills) {
        run.Kill();
        ++killed;
        const Reached now(run.Output());
        ++killedIn[now.Release()];
        // A change that outlasts the spacing would never be finished, so the spacing grows while runs are killed in
        // the same one. A retry can take longer than the first try did, with the killed tries' work to undo.
        stretch = now == reached ? stretch * 1.5 : 1;
        reached = now;
        continue;
      }
      if (!outcome) outcome = run.Wait();
      if (outcome->exitCode == 0) break;
      ADD_FAILURE() << Format("after %d kills, on copy %d: %s", killed, copies, outcome->err);
      if (++failures == 3) return;
    }
    host::Session session(database->Connect(), database->server);
    const std::string differences = undisturbed.DifferencesIn(session);
    EXPECT_TRUE(differences.empty()) << Format("copy %d, after %d kills in all:\n%s", copies, killed, differences);
    std::cout << Format("copy %d ended with %d kills in all\n", copies, killed) << std::flush;
  }
  std::cout << Format("%d kills over %d copies, the undisturbed run taking %d ms, seed %d\n", killed, copies,
                      std::chrono::duration_cast<std::chrono::milliseconds>(undisturbed.Duration()).count(), seed);
  std::string where;
  for (const auto& [release, count] : killedIn) where += Format(" %s:%d", release.empty() ? "start" : release, count);
  std::cout << "Kills by release:" << where << "\n";
}

void ExpectRecoveryFromInterruption(const std::string& url, const UndisturbedRun& undisturbed,
                                    const std::function<Outcome(Process& run)>& interrupt) {
  const Command upgrade{{host::ProgramFolder() / "hublodb", "--database", url, "upgrade"}};
  Process run(upgrade);
  host::Sleep(std::chrono::duration_cast<std::chrono::milliseconds>(undisturbed.Duration() / 2));
  const Outcome interrupted = interrupt(run);
  ExpectFailure(interrupted, "hublodb: release ");
  EXPECT_THAT(interrupted.err, testing::ContainsRegex(R"(release [0-9.]+ failed at ".+": .)"));

  // A run that hangs fails the test, and is ended with all that it started, rather than hold up every test after it.
  Process again(upgrade);
  const auto next = again.Wait(std::max<std::chrono::milliseconds>(
      std::chrono::minutes(2), std::chrono::duration_cast<std::chrono::milliseconds>(10 * undisturbed.Duration())));
  ASSERT_TRUE(next) << "the next run hangs at: " << host::Trim(again.Output());
  ASSERT_EQ(next->exitCode, 0) << next->err;
  const host::DatabaseUrl parsed = host::ParseUrl(url);
  host::Session session(host::Connect(parsed), parsed.server);
  EXPECT_EQ(undisturbed.DifferencesIn(session), "");
}

}  // namespace hublo::test
