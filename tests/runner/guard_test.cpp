#include <unistd.h>

#include "host/platform/environment.h"
#include "runner/upgrade.h"
#include "sample/sample.h"
#include "tests/support/database_test.h"
#include "tests/support/hublodb.h"
#include "tests/support/servers.h"
#include "tests/support/snapshot.h"

namespace hublo::test {
namespace {

const runner::Release kStart(sample::kRelease);
/// Enough for two runs to meet over views, keys and data moves; the soak races over the whole chain.
constexpr std::size_t kRaceSteps = 13;
/// Enough for a run to be caught in the middle of one.
constexpr std::size_t kSomeSteps = 6;

std::string ServerUrlOf(const Database& database) {
  return Format("firebird://SYSDBA@127.0.0.1:%d/%s", FirebirdPort(), database.name);
}

std::unique_ptr<host::Connection> ThroughServer(const Database& database) {
  return host::Connect(host::ParseUrl(ServerUrlOf(database)));
}

Lines Upgrade(const Database& database, std::string_view to) {
  return {host::ProgramFolder() / "hublodb", "--database", ServerUrlOf(database), "upgrade", "--to", std::string(to)};
}

std::string RecordedIn(const Database& database) {
  return ThroughServer(database)->Query("SELECT VERSAO FROM HUBLOVERSAO").values.at(0).at(0).AsString();
}

Snapshot SnapshotThroughServer(const Database& database) {
  host::Session session(ThroughServer(database), TTipoCon::Firebird);
  return TakeSnapshot(session);
}

// Two operators start the same upgrade of one database through a Firebird server. Unguarded, both ran the steps and
// the database ended with duplicated rows, a missing view or a step that no later run got past.
TEST(TwoUpgradesThroughAServer, OneWaitsForTheOtherAndTheDataIsThatOfOneRun) {
  const bool soak = host::Switch("HUBLO_ALL_RACES");
  const std::string target = soak ? BuiltChain().Newest().Text() : AfterSteps(kRaceSteps).Text();
  const auto start = Database::Sample(TTipoCon::Firebird, kStart);
  const auto alone = start->Copy();
  ASSERT_EQ(test::Run({Upgrade(*alone, target)}).exitCode, 0);
  const Snapshot expected = SnapshotThroughServer(*alone);

  std::vector<std::chrono::milliseconds> delays = {std::chrono::milliseconds(0), std::chrono::milliseconds(150),
                                                   std::chrono::milliseconds(700)};
  if (soak) {
    delays.clear();
    for (int delay = 0; delay <= 14'000; delay += 250) delays.emplace_back(delay);
  }
  for (const auto delay : delays) {
    SCOPED_TRACE(Format("the second started %d ms after the first", delay.count()));
    const auto database = start->Copy();
    Process first({Upgrade(*database, target)});
    std::optional<Outcome> firstEnded = first.Wait(delay);
    const Outcome second = test::Run({Upgrade(*database, target)});
    if (!firstEnded) firstEnded = first.Wait();
    EXPECT_EQ(firstEnded->exitCode, 0) << firstEnded->err;
    EXPECT_EQ(second.exitCode, 0) << second.err;
    // Only one of them runs the steps. One that waited names the other; where both claimed at once, both may have
    // waited a moment, and the one that then went first ran them.
    int ran = 0;
    for (const Outcome* run : {static_cast<const Outcome*>(&*firstEnded), &second}) {
      if (run->out.find("[1/") != std::string::npos) ++ran;
      if (run->out.find("Waiting") == std::string::npos) continue;
      EXPECT_THAT(run->out, HasSubstr("for another upgrade to let go of the database: attachment "));
      EXPECT_THAT(run->out, HasSubstr(" of SYSDBA from 127.0.0.1"));
      EXPECT_THAT(run->out, HasSubstr("hublodb (process "));
    }
    EXPECT_EQ(ran, 1) << firstEnded->out << second.out;
    EXPECT_EQ(Differences(expected, SnapshotThroughServer(*database)), "");
  }
}

// The server shows a user other than SYSDBA and the database's owner only its own attachments, and with them only its
// own marks: such a user's upgrade ran steps beside another user's.
TEST(UpgradeThroughAServer, IsRefusedToALoginThatCannotSeeOtherLogins) {
  const auto sysdba = Database::Sample(TTipoCon::Firebird, kStart);
  for (const char* user : {"ANA", "BIA"}) {
    ThroughServer(*sysdba)->Execute(Format("CREATE OR ALTER USER %s PASSWORD '%s'", user, kPassword));
  }
  const std::string ownedByAna = NewTempPath(".fdb");
  const auto urlOf = [](const char* user, const std::string& file) {
    return Format("firebird://%s@127.0.0.1:%d/%s", user, FirebirdPort(), file);
  };
  const auto hublodb = [](const std::string& url, const Lines& command) {
    Lines arguments = {"--database", url};
    arguments.insert(arguments.end(), command.begin(), command.end());
    return Hublodb({arguments});
  };
  // Made by the engine here, which takes the name of the user as given; through the server, creating a database takes
  // a grant in the security database.
  RunOrThrow({{"isql-fb", "-user", "ANA", "-bail"},
              {},
              Format("CREATE DATABASE '%s' PAGE_SIZE 16384 DEFAULT CHARACTER SET WIN1252;\n", ownedByAna)});
  const Outcome init = hublodb(urlOf("ANA", ownedByAna), {"init"});
  ASSERT_EQ(init.exitCode, 0) << init.err;
  const std::tuple<const char*, std::string, const char*> kCases[] = {
      // user, database, refused for
      {"BIA", sysdba->name, "SYSDBA or the database's owner, SYSDBA"},
      {"BIA", ownedByAna, "SYSDBA or the database's owner, ANA"},
      {"ANA", sysdba->name, "SYSDBA or the database's owner, SYSDBA"},
      {"ANA", ownedByAna, nullptr},
      {"SYSDBA", ownedByAna, nullptr},
  };
  for (const auto& [user, file, refusedFor] : kCases) {
    SCOPED_TRACE(Format("%s on %s", user, file));
    const Outcome outcome = hublodb(urlOf(user, file), {"upgrade", "--to", AfterSteps(1).Text()});
    if (refusedFor == nullptr) {
      EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
      continue;
    }
    ExpectFailure(outcome,
                  "this login sees only its own sessions among the server's, and so would not see an "
                  "upgrade of another login that runs at the same time");
    EXPECT_THAT(outcome.err, HasSubstr(Format("Nothing was changed; run the upgrade as %s", refusedFor)));
  }
  EXPECT_EQ(RecordedIn(*sysdba), kStart.Text());
}

class TransactionElsewhere : public testing::Test {
 protected:
  void SetUp() override {
    other->Begin();
    other->Query("SELECT COUNT(*) FROM RDB$DATABASE");
  }

  const std::unique_ptr<Database> database = Database::Sample(TTipoCon::Firebird, kStart);
  const std::unique_ptr<host::Connection> other = ThroughServer(*database);
  const Lines upgrade = Upgrade(*database, AfterSteps(kSomeSteps).Text());
};

// The server keeps the old rows that an open transaction may still read, even one that read no table of the
// application, and the first step's new foreign key met rows that the step had just changed.
TEST_F(TransactionElsewhere, StopsTheUpgradeBeforeItChangesAnythingNamingTheSession) {
  const Outcome outcome = test::Run({upgrade});
  ExpectFailure(outcome, "before the first step, other sessions have a transaction open: attachment ");
  EXPECT_THAT(outcome.err, HasSubstr(Format("runner_tests (process %d), with a transaction open for ", getpid())));
  EXPECT_THAT(outcome.err, HasSubstr("HUBLODB_WAIT_FOR_TRANSACTIONS"));
  EXPECT_EQ(RecordedIn(*database), kStart.Text());

  ExpectFailure(test::Run({upgrade, {"HUBLODB_WAIT_FOR_TRANSACTIONS=1"}}), "after 1 seconds, other sessions");
  ExpectFailure(test::Run({upgrade, {"HUBLODB_WAIT_FOR_TRANSACTIONS=soon"}}), "takes a whole number");
  EXPECT_EQ(RecordedIn(*database), kStart.Text());
}

TEST_F(TransactionElsewhere, IsWaitedForWhereTheSettingSaysSo) {
  Process run({upgrade, {"HUBLODB_WAIT_FOR_TRANSACTIONS=60"}});
  while (run.Output().find("Waiting up to 60 seconds for other sessions' transactions to end: attachment ") ==
         std::string::npos) {
    ASSERT_FALSE(run.Wait(std::chrono::milliseconds(20)));
  }
  other->Rollback();
  const Outcome outcome = run.Wait();
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_EQ(RecordedIn(*database), AfterSteps(kSomeSteps).Text());
}

// A transaction that begins after the look before the first step still makes that step's new foreign key meet the rows
// that it has just changed.
TEST_F(TransactionElsewhere, AStepThatFailsMeanwhileSaysSo) {
  host::Session session(ThroughServer(*database), TTipoCon::Firebird);
  const std::string error =
      ErrorOf([&] { runner::RunSteps(session, BuiltChain().Between(kStart, AfterSteps(1)), kStart, {}); });
  EXPECT_THAT(error, HasSubstr(Format("release %s failed", AfterSteps(1).Text())));
  EXPECT_THAT(error, HasSubstr("Other sessions had a transaction open meanwhile (attachment "));
}

// The embedded engine lets one process at a time open a file; the next run says for which it waits.
TEST(SecondEngineOnAFile, SaysWhichProcessHasIt) {
  const auto database = Database::Sample(TTipoCon::Firebird, kStart);
  const Lines hublodb = {host::ProgramFolder() / "hublodb", "--database", database->Url()};
  Lines upgrade = hublodb;
  const std::string target = AfterSteps(kRaceSteps).Text();
  upgrade.insert(upgrade.end(), {"upgrade", "--to", target});
  Process first({upgrade});
  while (!host::LockHolderOf(database->name)) ASSERT_FALSE(first.Wait(std::chrono::milliseconds(5)));
  Lines status = hublodb;
  status.emplace_back("status");
  const Outcome outcome = test::Run({status});
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_THAT(outcome.out,
              testing::MatchesRegex("Waiting up to 60 seconds for another process to let go of the database file: "
                                    "process [0-9]+ \\(hublodb\\)\nThe database is at release " +
                                    target + ".\n.*"));
  EXPECT_EQ(first.Wait().exitCode, 0);
}

// A server on this machine waits without a word for a file that an embedded engine holds, here the test's own.
TEST(SecondEngineOnAFile, IsNamedWhenAServerCannotOpenIt) {
  const auto database = Database::Sample(TTipoCon::Firebird, kStart);
  const auto held = database->Connect();
  ASSERT_TRUE(host::LockHolderOf(database->name));
  const Outcome outcome =
      test::Run({{host::ProgramFolder() / "hublodb", "--database", ServerUrlOf(*database), "status"},
                 {"HUBLODB_CONNECT_TIMEOUT=2"}});
  ExpectFailure(outcome, Format("did not open the database file within 2 seconds, which process %d", getpid()));
}

// A run that had planned its steps while another moved the database on would repeat the other's steps.
TEST(RunSteps, StopsBeforeAStepThatTheDatabaseHasPassed) {
  const auto database = Database::Sample(TTipoCon::PostgreSQL, kStart);
  host::Session session(database->Connect(), TTipoCon::PostgreSQL);
  const runner::Release first = AfterSteps(1);
  const runner::Release second = AfterSteps(2);
  std::optional<Snapshot> moved;
  const std::string error = ErrorOf([&] {
    runner::RunSteps(session, BuiltChain().Between(kStart, second), kStart, [&](const runner::Plugin& plugin) {
      if (plugin.release != second) return;
      database->Connect()->Execute(Sql("UPDATE HUBLOVERSAO SET VERSAO = %s", second.Text()));
      moved = TakeSnapshot(session);
    });
  });
  EXPECT_THAT(error, HasSubstr(Format("the database records release %s where this run left it at release %s",
                                      second.Text(), first.Text())));
  ASSERT_TRUE(moved);
  EXPECT_EQ(Differences(*moved, TakeSnapshot(session)), "");
}

}  // namespace
}  // namespace hublo::test
