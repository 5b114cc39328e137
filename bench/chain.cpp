// The whole chain on the sample and on copies of it with more companies, against the server's own console sending the
// same changing statements.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <sstream>

#include <unistd.h>

#include "bench/bench.h"
#include "framework/util.h"
#include "host/values/text.h"
#include "runner/upgrade.h"
#include "sample/sample.h"
#include "tests/support/forwarding.h"
#include "tests/support/servers.h"
#include "tests/support/snapshot.h"

namespace hublo::bench {
namespace {

using test::Database;

/// The time of the statements that read the same but for their literals, by that reading.
using Shapes = std::map<std::string, double>;

/// What one side took for a release: in all, and for each kind of its statements.
struct Spent {
  double seconds = 0;
  Shapes shapes;

  /// The lesser of each time: a busy machine stalls a statement now and then, and seldom the same one twice.
  void KeepLesser(const Spent& other) {
    seconds = std::min(seconds, other.seconds);
    for (auto& [shape, taken] : shapes) {
      if (const auto again = other.shapes.find(shape); again != other.shapes.end())
        taken = std::min(taken, again->second);
    }
  }
};

struct ReleaseCost {
  std::string release;
  Spent ours;
  /// The console, sending the entries of the script from `firstEntry` to `endEntry`.
  Spent console;
  std::size_t firstEntry = 0;
  std::size_t endEntry = 0;
};

/// The chain at one size.
struct Size {
  int times;
  long rows;
  std::vector<ReleaseCost> releases;
  /// That each side sent.
  long statements = 0;
};

/// Literals and numbers as "?", and no more than the start of a block, so that the statements that a step sends for
/// each row, and blocks of them, add up under one reading.
std::string ShapeOf(const std::string& sql) {
  constexpr std::size_t kLongest = 200;
  std::string shape;
  for (std::size_t at = 0; at < sql.size() && shape.size() < kLongest; ++at) {
    const char c = sql[at];
    if (c == '\'') {
      at = std::min(sql.find('\'', at + 1), sql.size());
      shape += "'?'";
    } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      while (at + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[at + 1])) != 0) ++at;
      shape += '?';
    } else if (std::isspace(static_cast<unsigned char>(c)) == 0) {
      shape += c;
    } else if (!shape.empty() && shape.back() != ' ') {
      shape += ' ';
    }
  }
  return shape;
}

/// Where the quote, dollar quote or comment that starts at `at` ends, or `at` for anything else.
std::size_t EndOfQuoted(const std::string& sql, std::size_t at) {
  const auto closing = [&](std::string_view mark, std::size_t from) {
    const std::size_t found = sql.find(mark, from);
    if (found == std::string::npos) throw Erro("an entry ends inside a quote or a comment: " + LeftStr(sql, 200));
    return found + mark.size() - 1;
  };
  const auto isTagged = [](std::string_view tag) {
    return !tag.empty() && std::isdigit(static_cast<unsigned char>(tag.front())) == 0 &&
           std::ranges::all_of(tag,
                               [](char c) { return c == '_' || std::isalnum(static_cast<unsigned char>(c)) != 0; });
  };
  if (sql[at] == '\'' || sql[at] == '"') return closing(sql.substr(at, 1), at + 1);
  if (sql.compare(at, 2, "/*") == 0) return closing("*/", at + 2);
  if (sql.compare(at, 2, "--") == 0) return std::min(sql.find('\n', at), sql.size() - 1);
  if (sql[at] == '$') {
    const std::size_t close = sql.find('$', at + 1);
    if (close == at + 1 ||
        (close != std::string::npos && isTagged(std::string_view(sql).substr(at + 1, close - at - 1)))) {
      return closing(sql.substr(at, close - at + 1), close + 1);
    }
  }
  return at;
}

/// The semicolons where psql would end a query, as "\;", which psql passes on without ending the query there: the
/// server then gets each entry whole, as the runner sent it.
std::string KeptWhole(const std::string& sql) {
  std::string kept;
  for (std::size_t at = 0; at < sql.size(); ++at) {
    const std::size_t end = EndOfQuoted(sql, at);
    if (end == at && sql[at] == ';') kept += '\\';
    kept.append(sql, at, end - at + 1);
    at = end;
  }
  return kept;
}

/// Keeps the changing statements that pass, each entry to be sent to the console as one, and times every call by its
/// shape.
class ScriptWriter final : public test::ForwardingConnection {
 public:
  explicit ScriptWriter(const Database& database)
      : ForwardingConnection(database.Connect()), firebird_(database.server == TTipoCon::Firebird) {}

  void Execute(const host::Statement& sql) override {
    entries_.push_back(sql.sql);
    if (firebird_ && !inTransaction_) entries_.emplace_back("COMMIT");
    Timed(sql, [&] { Inner().Execute(sql); });
  }

  host::Rows Query(const std::string& sql) override {
    host::Rows rows;
    Timed(sql, [&] { rows = Inner().Query(sql); });
    return rows;
  }

  host::Rows Lookup(const std::string& sql, const std::string& name) override {
    host::Rows rows;
    Timed(sql, [&] { rows = Inner().Lookup(sql, name); });
    return rows;
  }

  std::optional<std::vector<host::Rows>> LookupAtOnce(std::span<const host::Question> questions) override {
    std::optional<std::vector<host::Rows>> answers;
    Timed(questions.front().sql, [&] { answers = Inner().LookupAtOnce(questions); });
    return answers;
  }

  void Begin() override {
    inTransaction_ = true;
    if (!firebird_) entries_.emplace_back("BEGIN");
    Timed("BEGIN", [&] { Inner().Begin(); });
  }

  void Commit() override {
    inTransaction_ = false;
    entries_.emplace_back("COMMIT");
    Timed("COMMIT", [&] { Inner().Commit(); });
  }

  const std::vector<std::string>& Entries() const { return entries_; }

  /// What was timed since the last call.
  Shapes TakeShapes() { return std::exchange(shapes_, {}); }

 private:
  void Timed(const std::string& sql, const std::function<void()>& call) {
    const auto begin = std::chrono::steady_clock::now();
    call();
    shapes_[ShapeOf(sql)] += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }

  bool firebird_;
  bool inTransaction_ = false;
  std::vector<std::string> entries_;
  Shapes shapes_;
};

/// Whether the console says how long each entry took, which costs it a little time for each.
enum class Timing { Untimed, Timed };

/// What precedes each entry of a timed script, and what the console then prints on a line of its own.
constexpr std::string_view kEntryMark = "hublo bench entry ";

/// The entries as a script for psql or isql-fb, which sends each one as one statement. Timed, each entry follows a line
/// of the console's output that names it by number; isql-fb prints the time of the mark's own query before that of the
/// entry.
std::string ScriptOf(TTipoCon server, const std::vector<std::string>& entries, Timing timing) {
  constexpr std::string_view kTerminator = "^^";
  const bool firebird = server == TTipoCon::Firebird;
  std::string script;
  if (firebird) script = fmt::format("SET AUTODDL OFF;\nSET TERM {};\n", kTerminator);
  if (timing == Timing::Timed)
    script += firebird ? fmt::format("SET HEADING OFF{0}\nSET STATS ON{0}\n", kTerminator) : "\\timing on\n";
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    const std::string& sql = entries[entry];
    if (timing == Timing::Timed) {
      script += firebird ? fmt::format("SELECT '{}{}' FROM RDB$DATABASE\n{}\n", kEntryMark, entry, kTerminator)
                         : fmt::format("\\echo {}{}\n", kEntryMark, entry);
    }
    if (!firebird) {
      script += KeptWhole(sql) + "\n;\n";
      continue;
    }
    if (sql.find(kTerminator) != std::string::npos) throw Erro("a statement holds isql's terminator: " + sql);
    script += fmt::format("{}\n{}\n", sql, kTerminator);
  }
  return script;
}

/// Of each entry of a timed script, the seconds that the console says it took: none for one that failed.
std::vector<double> EntryTimes(TTipoCon server, const std::string& output, std::size_t entries) {
  // "Elapsed time= 0.012 sec" in isql-fb's statistics, "Time: 0.123 ms" or "Time: 1234.567 ms (00:01.235)" in psql.
  const bool firebird = server == TTipoCon::Firebird;
  const std::string_view before = firebird ? "Elapsed time=" : "Time:";
  const double unit = firebird ? 1 : 0.001;
  std::vector<double> times(entries, 0);
  std::optional<std::size_t> entry;
  int ownTimes = 0;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const std::string_view text = host::Trim(line);
    if (text.starts_with(kEntryMark)) {
      entry = std::stoul(std::string(text.substr(kEntryMark.size())));
      ownTimes = firebird ? 1 : 0;
      if (*entry >= entries) throw Erro("the console names an entry past the last: " + line);
    } else if (text.starts_with(before) && entry) {
      if (ownTimes-- > 0) continue;
      times[*entry] += std::stod(std::string(text.substr(before.size()))) * unit;
    }
  }
  if (entries > 0 && entry != entries - 1) throw Erro("the console's output does not name every entry");
  return times;
}

// Both consoles go on after an error, as the steps do after a tolerated one. `log`, on PostgreSQL, gets every query
// that psql sends.
test::Outcome Replay(const Database& database, const std::string& script, const std::string& log = {}) {
  if (database.server == TTipoCon::Firebird) {
    return RunMeasured({{"isql-fb", "-q", "-user", "SYSDBA", "-ch", "UTF8", "-i", script, database.name}});
  }
  std::vector<std::string> arguments = {"psql", "-q", "-X", "-f", script, database.Url()};
  if (!log.empty()) arguments.insert(arguments.end(), {"-L", log});
  return RunMeasured({arguments, {Format("PGPASSWORD=%s", test::kPassword), "PGCLIENTENCODING=UTF8"}});
}

long Occurrences(const std::string& text, std::string_view what) {
  long count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

/// The chain in this process, on a copy of `start` that it leaves upgraded, with the changing statements for the
/// console.
struct InProcess {
  std::unique_ptr<Database> upgraded;
  std::vector<ReleaseCost> releases;
  std::vector<std::string> entries;
};

InProcess RunInProcess(const Database& start) {
  InProcess run{start.Copy(), {}, {}};
  run.upgraded->MakeDurable();
  sync();
  auto writer = std::make_unique<ScriptWriter>(*run.upgraded);
  ScriptWriter& watched = *writer;
  host::Session session(std::move(writer), start.server);
  for (const auto& plugin : test::BuiltChain().Plugins()) {
    const std::size_t firstEntry = watched.Entries().size();
    const auto begin = std::chrono::steady_clock::now();
    runner::RunStep(session, plugin);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - begin;
    run.releases.push_back(
        {plugin.release.Text(), {seconds.count(), watched.TakeShapes()}, {}, firstEntry, watched.Entries().size()});
  }
  run.entries = watched.Entries();
  return run;
}

/// The console's time for each release and statement, from a timed run of the entries on a copy of `start` that it
/// leaves upgraded; `log` as for Replay.
std::unique_ptr<Database> TimeConsole(const Database& start, const std::vector<std::string>& entries,
                                      std::vector<ReleaseCost>& releases, const std::string& log = {}) {
  auto replayed = start.Copy();
  replayed->MakeDurable();
  sync();
  const std::string script = test::NewTempPath(".sql");
  test::WriteFile(script, ScriptOf(start.server, entries, Timing::Timed));
  const std::vector<double> times = EntryTimes(start.server, Replay(*replayed, script, log).out, entries.size());
  for (ReleaseCost& release : releases) {
    release.console = {};
    for (std::size_t entry = release.firstEntry; entry < release.endEntry; ++entry) {
      release.console.seconds += times[entry];
      release.console.shapes[ShapeOf(entries[entry])] += times[entry];
    }
  }
  return replayed;
}

/// Runs the chain in this process twice, and the console twice, and keeps the lesser time of each release and
/// statement. Writes `script` for the console, and raises unless the console, given it, does the same work and sends
/// as many statements.
Size Record(const Database& start, int times, const std::string& script) {
  InProcess first = RunInProcess(start);
  const InProcess second = RunInProcess(start);
  test::WriteFile(script, ScriptOf(start.server, first.entries, Timing::Untimed));

  const std::string log = test::NewTempPath(".log");
  const auto replayed = TimeConsole(start, first.entries, first.releases, log);
  if (const std::string differences = test::Differences(SnapshotOf(*first.upgraded), SnapshotOf(*replayed));
      !differences.empty()) {
    throw Erro("the script does not do the same work:\n" + differences);
  }
  const auto entries = static_cast<long>(first.entries.size());
  if (start.server == TTipoCon::PostgreSQL) {
    if (const long sent = Occurrences(test::ReadFile(log), "********* QUERY **********"); sent != entries) {
      throw Erro(Format("psql sent %d statements, the runner %d", sent, entries));
    }
  }
  std::vector<ReleaseCost> again = first.releases;
  TimeConsole(start, first.entries, again);
  for (std::size_t release = 0; release < first.releases.size(); ++release) {
    first.releases[release].ours.KeepLesser(second.releases.at(release).ours);
    first.releases[release].console.KeepLesser(again[release].console);
  }
  return {times, RowsOf(start), std::move(first.releases), entries};
}

/// How much faster than the rows' a release's time, or that of one kind of its statements, may grow on the runner's
/// side beyond what the console's time of the same grows: a cost that grows with the rows shows 1 or less.
constexpr double kGrowthLimit = 2;
/// Under this a time is the machine's noise more than the work, and its growth is not judged.
constexpr double kNoticeable = 0.25;
/// The least time that a larger one is compared with, so that a time next to nothing does not pass for growth.
constexpr double kFloor = 0.01;

/// Of a time, over the rows' growth.
double Growth(double before, double after, double rows) {
  return after / std::max(before, kFloor) / rows;
}

/// What the growth check did not weigh, or weighed only from the floor.
struct Unjudged {
  int small = 0;
  double smallSeconds = 0;
  int fromFloor = 0;
};

bool ReportGrowth(TTipoCon server, const Size& smaller, const Size& larger) {
  const double rows = static_cast<double>(larger.rows) / static_cast<double>(smaller.rows);
  double worst = 0;
  std::string detail = fmt::format("nothing over {} s", kNoticeable);
  Unjudged unjudged;
  const auto weigh = [&](const std::string& release, const std::string& what, std::pair<double, double> ours,
                         std::optional<std::pair<double, double>> console) {
    const auto [before, after] = ours;
    if (after < kNoticeable) {
      ++unjudged.small;
      unjudged.smallSeconds += after;
      return;
    }
    if (before < kFloor) ++unjudged.fromFloor;
    const double growth = Growth(before, after, rows);
    // The engine's own growth for the same statement, which the console pays too, is not the runner's.
    const double consoleGrowth = console ? Growth(console->first, console->second, rows) : 1;
    const double own = growth / std::max(consoleGrowth, 1.0);
    if (own <= worst) return;
    worst = own;
    detail = fmt::format("{} {}: {:.3f} s, then {:.3f} s ({:.2f}); ", release, what, before, after, growth);
    detail += console ? fmt::format("the console {:.3f} s, then {:.3f} s ({:.2f})", console->first, console->second,
                                    consoleGrowth)
                      : "the console sends none";
  };
  for (const ReleaseCost& release : larger.releases) {
    const auto before = std::ranges::find(smaller.releases, release.release, &ReleaseCost::release);
    if (before == smaller.releases.end()) continue;
    weigh(release.release, "as a whole", {before->ours.seconds, release.ours.seconds},
          std::pair(before->console.seconds, release.console.seconds));
    for (const auto& [shape, seconds] : release.ours.shapes) {
      const auto earlier = before->ours.shapes.find(shape);
      if (earlier == before->ours.shapes.end()) continue;
      std::optional<std::pair<double, double>> console;
      const auto consoleBefore = before->console.shapes.find(shape);
      const auto consoleAfter = release.console.shapes.find(shape);
      if (consoleBefore != before->console.shapes.end() && consoleAfter != release.console.shapes.end()) {
        console = std::pair(consoleBefore->second, consoleAfter->second);
      }
      weigh(release.release, shape, {earlier->second, seconds}, console);
    }
  }
  const bool within =
      Report(server, fmt::format("growth from x{} to x{}, over the console's", smaller.times, larger.times), worst,
             kGrowthLimit, detail);
  Note(server,
       fmt::format("not judged: {} releases and kinds of statement under {} s at x{}, {:.2f} s in all; of those "
                   "judged, {} under {} s at x{}, taken as {} s",
                   unjudged.small, kNoticeable, larger.times, unjudged.smallSeconds, unjudged.fromFloor, kFloor,
                   smaller.times, kFloor));
  return within;
}

}  // namespace

bool MeasureChain(TTipoCon server, const std::vector<int>& sizes) {
  const auto sample = Database::Sample(server, runner::Release(sample::kRelease));
  bool within = true;
  std::vector<Size> measured;
  for (const int times : sizes) {
    const auto start = Multiplied(*sample, times);
    const std::string script = test::NewTempPath(".sql");
    Size size = Record(*start, times, script);

    const auto [ours, console] =
        Measure({*start, [](const Database& copy) { return Upgrade(copy, test::BuiltChain().Newest()); }},
                {*start, [&](const Database& copy) { return Replay(copy, script); }});
    const std::string rows = fmt::format("{} rows, {} statements", size.rows, size.statements);
    within &= Report(server, fmt::format("x{} whole chain, time over the console's", times),
                     ours.seconds / console.seconds, 1.25, Seconds(ours, console) + ", " + rows);
    within &= Report(server, fmt::format("x{} whole chain, MB", times), ours.megabytes, 256);
    if (!measured.empty()) within &= ReportGrowth(server, measured.back(), size);
    measured.push_back(std::move(size));
  }
  return within;
}

}  // namespace hublo::bench
