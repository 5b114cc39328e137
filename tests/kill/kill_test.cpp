#include <algorithm>

#include "host/platform/environment.h"
#include "sample/sample.h"
#include "tests/support/bulk.h"
#include "tests/support/database_test.h"
#include "tests/support/recovery.h"
#include "tests/support/servers.h"

namespace hublo::test {
namespace {

class Kill : public testing::TestWithParam<TTipoCon> {
 protected:
  static bool Soak() { return host::Switch("HUBLO_ALL_KILLS"); }
};

// A run can be killed anywhere, inside a commit too, which a stop between two statements cannot show. On a database
// file the kill reaches the process that was started, and the working process that it waits for finishes the engine's
// call in hand; through PostgreSQL the server does.
TEST_P(Kill, TheWholeChainEndsAsAnUndisturbedRun) {
  ExpectRecoveryFromKills(*Database::Sample(GetParam(), runner::Release(sample::kRelease)), Soak() ? 1000 : 100);
}

TEST_P(Kill, TheLongDataMovesEndAsAnUndisturbedRun) {
  if (!Soak()) GTEST_SKIP() << "with HUBLO_ALL_KILLS=1";
  const auto start = Database::Sample(GetParam(), PluginOf(kReinfMove).anterior);
  AddRows(*start, AddReinfTransaction, 100'000);
  ExpectRecoveryFromKills(*start, 50);
}

INSTANTIATE_TEST_SUITE_P(, Kill, RealServers(), ServerName());

// The last few steps are enough for a run to lose its server in the middle of one.
runner::Release FewStepsBefore() {
  constexpr std::size_t kLastSteps = 9;
  const auto plugins = BuiltChain().Plugins();
  return plugins[plugins.size() - std::min(kLastSteps, plugins.size())].anterior;
}

TEST(Interruption, OfAPostgreSqlSessionEndedFromOutside) {
  const auto start = Database::Sample(TTipoCon::PostgreSQL, FewStepsBefore());
  const UndisturbedRun undisturbed(*start);
  const auto database = start->Copy();
  const auto administrator = start->Connect();
  ExpectRecoveryFromInterruption(database->Url(), undisturbed, [&](Process& run) {
    // Again and again, since a step that reconnects outlives one.
    for (;;) {
      administrator->Query("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + database->name +
                           "'");
      if (auto outcome = run.Wait(std::chrono::milliseconds(200))) return *outcome;
    }
  });
}

TEST(Interruption, OfAFirebirdServerKilledAndStartedAgain) {
  const auto start = Database::Sample(TTipoCon::Firebird, FewStepsBefore());
  // Unless its writes are forced, a server that dies loses what it had not written, as a real one would.
  start->MakeDurable();
  const UndisturbedRun undisturbed(*start);
  const auto database = start->Copy();
  FirebirdServer server;
  ExpectRecoveryFromInterruption(Format("firebird://SYSDBA@127.0.0.1:%d/%s", server.port, database->name), undisturbed,
                                 [&](Process& run) {
                                   server.Kill();
                                   Outcome outcome = run.Wait();
                                   server.Start();
                                   return outcome;
                                 });
}

}  // namespace
}  // namespace hublo::test
