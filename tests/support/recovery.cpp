#include "tests/support/recovery.h"

#include <iostream>
#include <regex>
#include <set>

#include "host/platform/environment.h"
#include "host/values/text.h"
#include "runner/upgrade.h"
#include "tests/support/database_test.h"
#include "tests/support/interruption.h"
#include "tests/support/snapshot.h"

namespace hublo::test {
namespace {

constexpr std::size_t kSpread = 3;

std::set<std::size_t> ChooseStops(std::size_t count) {
  const std::size_t wanted = host::Setting("HUBLO_ALL_STOPS") ? count : std::min(count, kSpread);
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

}  // namespace hublo::test
