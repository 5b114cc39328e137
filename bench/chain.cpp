// The whole chain on the sample and on copies of it with more companies, against the server's own console sending the
// same changing statements.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>

#include <unistd.h>

#include "bench/bench.h"
#include "framework/util.h"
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

struct ReleaseCost {
  std::string release;
  double seconds = 0;
  Shapes shapes;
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

/// Writes the changing statements that pass as a script for psql or isql-fb, each entry to be sent as one, and times
/// every call by its shape.
class ScriptWriter final : public test::ForwardingConnection {
 public:
  ScriptWriter(const Database& database, std::string& script)
      : ForwardingConnection(database.Connect()), firebird_(database.server == TTipoCon::Firebird), script_(script) {
    if (firebird_) script_ = "SET AUTODDL OFF;\nSET TERM ^^;\n";
  }

  void Execute(const host::Statement& sql) override {
    Write(sql);
    if (firebird_ && !inTransaction_) Write("COMMIT");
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

  void Begin() override {
    inTransaction_ = true;
    if (!firebird_) Write("BEGIN");
    Timed("BEGIN", [&] { Inner().Begin(); });
  }

  void Commit() override {
    inTransaction_ = false;
    Write("COMMIT");
    Timed("COMMIT", [&] { Inner().Commit(); });
  }

  long Entries() const { return entries_; }

  /// What was timed since the last call.
  Shapes TakeShapes() { return std::exchange(shapes_, {}); }

 private:
  void Write(const std::string& sql) {
    ++entries_;
    if (!firebird_) {
      script_ += KeptWhole(sql) + "\n;\n";
      return;
    }
    if (sql.find(kTerminator) != std::string::npos) throw Erro("a statement holds isql's terminator: " + sql);
    script_ += sql + "\n" + kTerminator + "\n";
  }

  void Timed(const std::string& sql, const std::function<void()>& call) {
    const auto begin = std::chrono::steady_clock::now();
    call();
    shapes_[ShapeOf(sql)] += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }

  static constexpr const char* kTerminator = "^^";

  bool firebird_;
  bool inTransaction_ = false;
  std::string& script_;
  long entries_ = 0;
  Shapes shapes_;
};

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
/// console in `script`.
struct InProcess {
  std::unique_ptr<Database> upgraded;
  std::vector<ReleaseCost> releases;
  std::string script;
  long entries = 0;
};

InProcess RunInProcess(const Database& start) {
  InProcess run{start.Copy(), {}, {}, 0};
  run.upgraded->MakeDurable();
  sync();
  auto writer = std::make_unique<ScriptWriter>(*run.upgraded, run.script);
  ScriptWriter& watched = *writer;
  host::Session session(std::move(writer), start.server);
  for (const auto& plugin : test::BuiltChain().Plugins()) {
    const auto begin = std::chrono::steady_clock::now();
    runner::RunStep(session, plugin);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - begin;
    run.releases.push_back({plugin.release.Text(), seconds.count(), watched.TakeShapes()});
  }
  run.entries = watched.Entries();
  return run;
}

/// Runs the chain in this process twice, and keeps the lesser time of each release and statement: a busy machine
/// stalls a statement now and then, and seldom the same one twice. Writes `script` for the console, and raises unless
/// the console, given it, does the same work and sends as many statements.
Size Record(const Database& start, int times, const std::string& script) {
  Size size{times, RowsOf(start), {}, 0};
  InProcess first = RunInProcess(start);
  const InProcess second = RunInProcess(start);
  for (std::size_t release = 0; release < first.releases.size(); ++release) {
    ReleaseCost& kept = first.releases[release];
    const ReleaseCost& other = second.releases.at(release);
    kept.seconds = std::min(kept.seconds, other.seconds);
    for (auto& [shape, seconds] : kept.shapes) {
      if (const auto again = other.shapes.find(shape); again != other.shapes.end()) {
        seconds = std::min(seconds, again->second);
      }
    }
  }
  size.releases = std::move(first.releases);
  size.statements = first.entries;
  test::WriteFile(script, first.script);

  const auto replayed = start.Copy();
  const std::string log = test::NewTempPath(".log");
  Replay(*replayed, script, log);
  if (const std::string differences = test::Differences(SnapshotOf(*first.upgraded), SnapshotOf(*replayed));
      !differences.empty()) {
    throw Erro("the script does not do the same work:\n" + differences);
  }
  if (start.server == TTipoCon::PostgreSQL) {
    if (const long sent = Occurrences(test::ReadFile(log), "********* QUERY **********"); sent != first.entries) {
      throw Erro(Format("psql sent %d statements, the runner %d", sent, first.entries));
    }
  }
  return size;
}

/// Growth over the rows' growth that a release, or one kind of its statements, may show: a cost that grows with the
/// rows shows 1 or less.
constexpr double kGrowthLimit = 2;
/// Under this a time is the machine's noise more than the work.
constexpr double kNoticeable = 0.25;
/// The least time that a larger one is compared with.
constexpr double kFloor = 0.01;

bool ReportGrowth(TTipoCon server, const Size& smaller, const Size& larger) {
  const double rows = static_cast<double>(larger.rows) / static_cast<double>(smaller.rows);
  double worst = 0;
  std::string detail = "nothing over 0.25 s";
  const auto weigh = [&](const std::string& release, const std::string& what, double before, double after) {
    const double growth = after / std::max(before, kFloor) / rows;
    if (after < kNoticeable || growth <= worst) return;
    worst = growth;
    detail = fmt::format("{} {}: {:.3f} s, then {:.3f} s", release, what, before, after);
  };
  for (const ReleaseCost& release : larger.releases) {
    const auto before = std::ranges::find(smaller.releases, release.release, &ReleaseCost::release);
    if (before == smaller.releases.end()) continue;
    weigh(release.release, "as a whole", before->seconds, release.seconds);
    for (const auto& [shape, seconds] : release.shapes) {
      const auto earlier = before->shapes.find(shape);
      if (earlier != before->shapes.end()) weigh(release.release, shape, earlier->second, seconds);
    }
  }
  return Report(server, fmt::format("growth from x{} to x{}, over the rows'", smaller.times, larger.times), worst,
                kGrowthLimit, detail);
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
