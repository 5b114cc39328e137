// The whole chain on the sample, against the server's own console sending the same changing statements.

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

/// Writes the changing statements that pass as a script for psql or isql-fb.
class ScriptWriter final : public test::ForwardingConnection {
 public:
  ScriptWriter(const Database& database, std::string& script)
      : ForwardingConnection(database.Connect()), firebird_(database.server == TTipoCon::Firebird), script_(script) {
    if (firebird_) script_ = "SET AUTODDL OFF;\nSET TERM ^^;\n";
  }

  void Execute(const std::string& sql) override {
    Write(sql);
    if (firebird_ && !inTransaction_) Write("COMMIT");
    Inner().Execute(sql);
  }

  void Begin() override {
    inTransaction_ = true;
    if (!firebird_) Write("BEGIN");
    Inner().Begin();
  }

  void Commit() override {
    inTransaction_ = false;
    Write("COMMIT");
    Inner().Commit();
  }

 private:
  void Write(const std::string& sql) { script_ += sql + (firebird_ ? "\n^^\n" : "\n;\n"); }

  bool firebird_;
  bool inTransaction_ = false;
  std::string& script_;
};

// Both consoles go on after an error, as the steps do after a tolerated one.
test::Outcome Replay(const Database& database, const std::string& script) {
  if (database.server == TTipoCon::Firebird) {
    return test::Run({{"isql-fb", "-q", "-user", "SYSDBA", "-ch", "UTF8", "-i", script, database.name}});
  }
  return test::Run({{"psql", "-q", "-X", "-f", script, database.Url()},
                    {Format("PGPASSWORD=%s", test::kPassword), "PGCLIENTENCODING=UTF8"}});
}

}  // namespace

bool MeasureChain(TTipoCon server) {
  const auto start = Database::Sample(server, runner::Release(sample::kRelease));
  const auto upgraded = start->Copy();
  std::string statements;
  {
    host::Session session(std::make_unique<ScriptWriter>(*upgraded, statements), server);
    for (const auto& plugin : test::BuiltChain().Plugins()) runner::RunStep(session, plugin);
  }
  const std::string script = test::NewTempPath(".sql");
  test::WriteFile(script, statements);

  const auto replayed = start->Copy();
  Replay(*replayed, script);
  if (const std::string differences = test::Differences(SnapshotOf(*upgraded), SnapshotOf(*replayed));
      !differences.empty()) {
    throw Erro("the script does not do the same work:\n" + differences);
  }

  const auto [ours, console] =
      Measure({*start, [](const Database& copy) { return Upgrade(copy, test::BuiltChain().Newest()); }},
              {*start, [&](const Database& copy) { return Replay(copy, script); }});
  return Report(server, "whole chain, time over the console's", ours.seconds / console.seconds, 1.25,
                Seconds(ours, console));
}

}  // namespace hublo::bench
