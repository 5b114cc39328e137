#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>

#include "host/platform/clock.h"
#include "host/platform/environment.h"
#include "host/platform/stop.h"
#include "host/values/text.h"
#include "runner/progress.h"
#include "runner/upgrade.h"
#include "sample/sample.h"
#include "tests/support/database_test.h"
#include "tests/support/hublodb.h"
#include "tests/support/recording.h"
#include "tests/support/servers.h"
#include "tests/support/snapshot.h"

namespace hublo::test {
namespace {

/// A pipe that the run writes its progress to, and whose reader keeps it open but never reads, as a pager that nobody
/// scrolls. It holds one page, so that the run meets it full within its first release.
class StalledReader {
 public:
  StalledReader() {
    if (mkfifo(path.c_str(), 0600) != 0) throw Erro("cannot make a pipe");
    descriptor_ = open(path.c_str(), O_RDWR | O_CLOEXEC);
    fcntl(descriptor_, F_SETPIPE_SZ, 4096);
  }
  StalledReader(const StalledReader&) = delete;
  StalledReader& operator=(const StalledReader&) = delete;
  ~StalledReader() { close(descriptor_); }

  const std::filesystem::path path = NewTempPath(".pipe");

 private:
  int descriptor_ = -1;
};

std::optional<runner::Release> RecordedIn(const Database& database) {
  host::Session session(database.Connect(), database.server);
  return runner::RecordedRelease(session);
}

/// Enough for a run to be caught in the middle of one.
constexpr std::size_t kSomeSteps = 6;

/// The plug-in's file name, without its extension.
std::string PluginName(runner::Release release) {
  return "upg_" + host::ReplaceAll(release.Text(), ".", "_");
}

class Runner : public DatabaseTest {
 protected:
  // The embedded engine lets only one process at a time open a file.
  Outcome Do(std::vector<std::string> arguments) {
    session.reset();
    arguments.insert(arguments.begin(), {"--database", database->Url()});
    Outcome outcome = Hublodb({arguments});
    conv.emplace(session.emplace(database->Connect(), GetParam()));
    return outcome;
  }

  Lines Recorded() { return Select("SELECT VERSAO FROM HUBLOVERSAO"); }
};

TEST_P(Runner, TakesTheSampleToTheNewestRelease) {
  OpenEmpty();
  ASSERT_EQ(Do({"init"}).exitCode, 0);
  EXPECT_THAT(Do({"status"}).out, HasSubstr("at release " + AfterSteps(0).Text()));

  // Each message on a line of its own, under its release's.
  const std::string second = AfterSteps(2).Text();
  EXPECT_THAT(Do({"upgrade", "--to", second}).out, testing::ContainsRegex("\n\\[2/2\\] " + second + "\n[^[\n]+\n"));
  EXPECT_THAT(Recorded(), ElementsAre(second));

  for (int run = 0; run < 2; ++run) {
    const Outcome outcome = Do({"upgrade"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  }
  EXPECT_THAT(Recorded(), ElementsAre(BuiltChain().Newest().Text()));
}

TEST_P(Runner, BadInputLeavesTheDatabaseUntouched) {
  const std::string first = AfterSteps(1).Text();
  const std::string second = AfterSteps(2).Text();
  OpenBefore(second);
  const Snapshot before = TakeSnapshot(*session);
  const std::pair<Lines, std::string> kFailures[] = {
      {{"init"}, "not empty"},
      {{"upgrade", "--to", AfterSteps(0).Text()}, "older"},
      {{"upgrade", "--from", second}, "skip"},
  };
  for (const auto& [arguments, complaint] : kFailures) ExpectFailure(Do(arguments), complaint);
  // The command line names a release that no plug-in has.
  const std::pair<Lines, std::string> kUsageErrors[] = {
      {{"upgrade", "--to", NotInTheChain().Text()}, "unknown release"},
      {{"upgrade", "--from", BeforeTheSample().Text()}, "unknown release"},
      {{"upgrade", "--to", PastTheNewest().Text()}, "newer than the newest"},
      {{"upgrade", "--to", "ontem"}, "not a release"},
      // Whatever the database records, these leave no step to run.
      {{"upgrade", "--from", second, "--to", first}, Format("--from %s is newer than --to %s", second, first)},
      {{"upgrade", "--from", second, "--to", second}, "leaves no step"},
      {{"upgrade", "--from", BuiltChain().Newest().Text()}, "leaves no step"},
  };
  for (const auto& [arguments, complaint] : kUsageErrors) ExpectUsageError(Do(arguments), complaint);
  EXPECT_EQ(Differences(before, TakeSnapshot(*session)), "");
}

TEST_P(Runner, AFailedStepIsReportedAndTakenUpByTheSameCommand) {
  const std::string sampled = AfterSteps(0).Text();
  const std::string second = AfterSteps(2).Text();
  OpenBefore(AfterSteps(1).Text());
  conv->DeletarTabela("HUBLOVERSAO");
  ExpectFailure(Do({"upgrade"}), "--from");

  // An empty table records no release either; this one refuses to record the second.
  CriarTabela(*conv, "HUBLOVERSAO", {{"VERSAO", ftString, 20, NotNull}}, {});
  Exec(Sql("ALTER TABLE HUBLOVERSAO ADD CONSTRAINT CKHUBLOVERSAO CHECK (VERSAO <> %s)", second));
  const Lines command = {"upgrade", "--from", sampled, "--to", second};
  ExpectFailure(Do(command), Format("release %s failed at \"", second));
  EXPECT_THAT(Recorded(), ElementsAre(AfterSteps(1).Text()));

  Exec("ALTER TABLE HUBLOVERSAO DROP CONSTRAINT CKHUBLOVERSAO");
  EXPECT_EQ(Do(command).exitCode, 0);
  EXPECT_THAT(Recorded(), ElementsAre(second));
  // Run once more, it goes on from the recorded release, and says so.
  EXPECT_THAT(Do(command).out,
              HasSubstr(Format("goes on from there, not from --from %s.\nThe database is already at", sampled)));
}

// What HUBLOVERSAO holds is told as where it was read, and a release that this runner's plug-ins do not reach as
// newer, not unknown.
TEST_P(Runner, ARecordedReleaseThatIsJunkOrNewerIsToldAsSuch) {
  OpenBefore(AfterSteps(1).Text());
  const std::string newer = PastTheNewest().Text();
  const std::tuple<std::string, Lines, int, std::string> kCases[] = {
      // recorded, command, exit code, said
      {"abc", {"status"}, 1, "HUBLOVERSAO records \"abc\", which is not a release"},
      {"abc", {"upgrade"}, 1, "HUBLOVERSAO records \"abc\""},
      {newer, {"upgrade"}, 1, Format("the database is at release %s, newer than the newest", newer)},
      {newer, {"status"}, 0, Format("at release %s.\nThat is newer than the newest", newer)},
  };
  for (const auto& [recorded, command, exitCode, said] : kCases) {
    SCOPED_TRACE(said);
    Exec(Format("UPDATE HUBLOVERSAO SET VERSAO = '%s'", recorded));
    const Outcome outcome = Do(command);
    EXPECT_EQ(outcome.exitCode, exitCode) << outcome.err;
    EXPECT_THAT(outcome.out + outcome.err, HasSubstr(said));
  }
  EXPECT_THAT(Recorded(), ElementsAre(newer));
}

// Stopped at any moment, the run ends at a safe point, says where the database stands and ends as the signal does;
// the same command then finishes.
TEST_P(Runner, AStopSaysWhereTheDatabaseStandsAndIsTakenUp) {
  OpenBefore(AfterSteps(1).Text());
  const Lines upgrade = {"upgrade"};
  // When the stop comes: once the output shows the second release; from the reader itself; or a moment after the
  // start, where the output shows nothing.
  enum class When { InTheSecondRelease, FromTheReader, AfterAMoment };
  const auto stopped = [&](const Lines& command, int signal, When when) {
    session.reset();
    Process run({command});
    while (when == When::InTheSecondRelease && host::Split(run.Output(), '[').size() < 3) {
      const auto ended = run.Wait(std::chrono::milliseconds(5));
      ASSERT_FALSE(ended) << ended->err;
    }
    if (when == When::AfterAMoment) {
      ASSERT_FALSE(run.Wait(std::chrono::milliseconds(1500)));
    }
    if (when != When::FromTheReader) run.Signal(signal);
    const auto ended = run.Wait(std::chrono::seconds(10));
    if (!ended) run.KillWithChildren();
    ASSERT_TRUE(ended) << "still running 10 s after the stop";
    const Outcome& outcome = *ended;
    conv.emplace(session.emplace(database->Connect(), GetParam()));
    EXPECT_EQ(signal == SIGPIPE ? outcome.exitCode : outcome.signal, signal == SIGPIPE ? 128 + signal : signal);
    EXPECT_THAT(outcome.err, HasSubstr(Format("the upgrade was stopped; the database is at release %s, and the same "
                                              "command takes it up (%s)\n",
                                              Recorded().at(0), host::SignalName(signal))));
  };
  Lines hublodb = {(host::ProgramFolder() / "hublodb").string(), "--database", database->Url()};
  hublodb.insert(hublodb.end(), upgrade.begin(), upgrade.end());
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) stopped(hublodb, signal, When::InTheSecondRelease);
  // Nobody reads what it writes any more.
  stopped({{"bash", "-c", host::Join(hublodb, " ") + " | head -2; exit ${PIPESTATUS[0]}"}}, SIGPIPE,
          When::FromTheReader);
  // The reader keeps the pipe but does not read: the work does not wait for it, and neither does the stop.
  const StalledReader reader;
  stopped({{"bash", "-c", "exec " + host::Join(hublodb, " ") + " > " + reader.path.string()}}, SIGINT,
          When::AfterAMoment);

  EXPECT_EQ(Do(upgrade).exitCode, 0);
  EXPECT_THAT(Recorded(), ElementsAre(BuiltChain().Newest().Text()));
}

// A signal while the run waits for a reader that does not read ends the wait: after a success with words that say the
// upgrade finished, and after a stop at once on a second signal, with the stop's own words.
TEST_P(Runner, ASignalEndsTheWaitForAStalledReaderSayingWhatTheRunDid) {
  OpenBefore(AfterSteps(1).Text());
  session.reset();
  const StalledReader reader;
  const auto started = [&] {
    return Process({{"bash", "-c",
                     Format("exec %s --database %s upgrade > %s", (host::ProgramFolder() / "hublodb").string(),
                            database->Url(), reader.path.string())}});
  };
  const std::string newest = BuiltChain().Newest().Text();
  {
    Process run = started();
    while (RecordedIn(*database) != BuiltChain().Newest()) ASSERT_FALSE(run.Wait(std::chrono::milliseconds(100)));
    ASSERT_FALSE(run.Wait(std::chrono::milliseconds(500))) << "the output fitted in the pipe";
    run.Signal(SIGINT);
    const auto ended = run.Wait(std::chrono::seconds(10));
    if (!ended) run.KillWithChildren();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->signal, SIGINT);
    EXPECT_THAT(ended->err, HasSubstr(Format("the upgrade finished, and the database is at release %s; output that "
                                             "its reader had not taken was left unwritten (SIGINT)",
                                             newest)));
  }
  OpenBefore(AfterSteps(1).Text());
  session.reset();
  Process run = started();
  ASSERT_FALSE(run.Wait(std::chrono::milliseconds(1500)));
  run.Signal(SIGINT);
  ASSERT_FALSE(run.Wait(std::chrono::milliseconds(500)));
  run.Signal(SIGINT);
  const auto second = std::chrono::steady_clock::now();
  const auto ended = run.Wait(std::chrono::seconds(10));
  if (!ended) run.KillWithChildren();
  ASSERT_TRUE(ended);
  EXPECT_LT(std::chrono::steady_clock::now() - second, std::chrono::milliseconds(700)) << "the second signal waited";
  EXPECT_EQ(ended->signal, SIGINT);
  EXPECT_THAT(ended->err, HasSubstr("the upgrade was stopped; the database is at release "));
}

// Another program that shares the pipe may have made it non-blocking, so that a full one refuses a write at once: the
// run waits for room there as in any pipe, and its reader gets every line.
TEST_P(Runner, WritesAllOfItsOutputToAPipeThatDoesNotBlock) {
  OpenBefore(AfterSteps(1).Text());
  session.reset();
  std::array<int, 2> ends{};
  ASSERT_EQ(pipe2(ends.data(), O_CLOEXEC), 0);
  fcntl(ends[1], F_SETPIPE_SZ, 4096);
  fcntl(ends[1], F_SETFL, O_NONBLOCK);
  const std::string target = AfterSteps(kSomeSteps).Text();
  Process run({.arguments = {(host::ProgramFolder() / "hublodb").string(), "--database", database->Url(), "upgrade",
                             "--to", target},
               .output = ends[1]});
  close(ends[1]);
  while (RecordedIn(*database) != AfterSteps(kSomeSteps)) ASSERT_FALSE(run.Wait(std::chrono::milliseconds(100)));
  ASSERT_FALSE(run.Wait(std::chrono::milliseconds(500))) << "the output fitted in the pipe";
  std::string out;
  std::array<char, 4096> piece{};
  for (ssize_t got = 0; (got = read(ends[0], piece.data(), piece.size())) > 0;) out.append(piece.data(), got);
  close(ends[0]);
  const Outcome outcome = run.Wait();
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  const std::string releases = std::to_string(kSomeSteps);
  EXPECT_THAT(out, HasSubstr("[" + releases + "/" + releases + "] " + target + "\n"));
  EXPECT_GT(out.size(), piece.size());
}

// Output that cannot be written stops the run at its first write, at a safe point as a stop does, and fails saying so.
TEST_P(Runner, FailsWhenItsOutputCannotBeWritten) {
  OpenBefore(AfterSteps(1).Text());
  session.reset();
  const Outcome outcome = test::Run({{"bash", "-c",
                                      Format("exec %s --database %s upgrade > /dev/full",
                                             (host::ProgramFolder() / "hublodb").string(), database->Url())}});
  conv.emplace(session.emplace(database->Connect(), GetParam()));
  ExpectFailure(outcome, Format("the database is at release %s, and the same command takes it up (standard output "
                                "cannot be written: No space left on device)",
                                Recorded().at(0)));
  EXPECT_THAT(Recorded(), Not(ElementsAre(BuiltChain().Newest().Text())));
}

INSTANTIATE_TEST_SUITE_P(, Runner, RealServers(), ServerName());

TEST(RunnerLogin, FailsInOneLineThatShowsNoPassword) {
  const std::string missing = NewTempPath(".fdb");
  const std::pair<std::string, const char*> kCases[] = {
      {"firebird:" + missing, "No such file"},
      {Format("firebird://SYSDBA@127.0.0.1:%d/%s", FirebirdPort(), missing), "password"},
      {Format("postgresql://postgres@127.0.0.1:%d/postgres", PostgreSqlPort()), "password"},
      {"oracle:DSN=ausente", "not found"},
  };
  for (const auto& [url, complaint] : kCases) {
    const Outcome outcome = Hublodb({{"--database", url, "upgrade"}, {"HUBLODB_PASSWORD=errada"}});
    ExpectFailure(outcome, complaint);
    EXPECT_THAT(outcome.err, Not(HasSubstr("errada")));
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// The embedded engine opens no file that it may not write, and the file is read from a copy.
TEST(ReadOnlyFile, TellsItsRelease) {
  const auto database = Database::Sample(TTipoCon::Firebird, runner::Release(sample::kRelease));
  namespace fs = std::filesystem;
  fs::permissions(database->name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const Outcome outcome = Hublodb({{"--database", database->Url(), "status"}});
  fs::permissions(database->name, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_THAT(outcome.out, HasSubstr(Format("at release %s", sample::kRelease)));
}

// A server that takes the connection and never answers is given up in time, and the run stops the moment that it is
// asked to.
TEST(RunnerWaits, ForASilentServerWithinABoundAndUntilStopped) {
  SilentServer silent;
  const std::string kUrls[] = {Format("postgresql://ana@127.0.0.1:%d/db", silent.port),
                               Format("firebird://ana@127.0.0.1:%d/db", silent.port)};
  for (const std::string& url : kUrls) {
    for (const char* command : {"status", "upgrade"}) {
      const auto start = std::chrono::steady_clock::now();
      ExpectFailure(Hublodb({{"--database", url, command}, {"HUBLODB_CONNECT_TIMEOUT=1"}}),
                    "the server at 127.0.0.1 did not answer the connection within 1 seconds; HUBLODB_CONNECT_TIMEOUT");
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << url;
    }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
      const int callers = silent.Callers();
      Process run({{(host::ProgramFolder() / "hublodb").string(), "--database", url, "upgrade"}});
      // Signalled once it waits for the server, which it does only once it watches for stops.
      while (silent.Callers() == callers) ASSERT_FALSE(run.Wait(std::chrono::milliseconds(20)));
      run.Signal(signal);
      const auto outcome = run.Wait(std::chrono::seconds(5));
      ASSERT_TRUE(outcome) << url << " goes on after " << host::SignalName(signal);
      EXPECT_EQ(outcome->signal, signal);
      EXPECT_THAT(outcome->err, HasSubstr("the upgrade was stopped before it began; the database is as it was"));
    }
  }
}

// A server that stops answering in the middle of the work: the run gives up on it, and the next run finishes.
TEST(RunnerWaits, ForAServerThatStopsAnswering) {
  FirebirdServer server;
  const auto database = Database::Sample(TTipoCon::Firebird, AfterSteps(0));
  const std::string url = Format("firebird://SYSDBA@127.0.0.1:%d/%s", server.port, database->name);
  const std::string target = AfterSteps(kSomeSteps).Text();
  Process run({{(host::ProgramFolder() / "hublodb").string(), "--database", url, "upgrade", "--to", target},
               {"HUBLODB_REPLY_TIMEOUT=1"}});
  while (run.Output().find("[2/") == std::string::npos) ASSERT_FALSE(run.Wait(std::chrono::milliseconds(5)));
  server.Pause();
  const auto outcome = run.Wait(std::chrono::seconds(20));
  server.Resume();
  ASSERT_TRUE(outcome);
  ExpectFailure(
      *outcome,
      "the server at 127.0.0.1 did not answer a request within 1 seconds; HUBLODB_REPLY_TIMEOUT sets how long");
  const Outcome next = Hublodb({{"--database", url, "upgrade", "--to", target}});
  EXPECT_EQ(next.exitCode, 0) << next.err;
}

// A stop while the server does not answer says at once that the run is stopping and for what it waits, and gives the
// server only the wait for an answer. It never waits for its own earlier session as for another upgrade, which on
// PostgreSQL kept a run for a minute more; a second signal ends the run at once.
TEST(RunnerWaits, AStopOnAPausedServerSaysForWhatItWaits) {
  FirebirdServer firebird;
  // The run's own server process on PostgreSQL, whose claim stays while it is paused; the whole server on Firebird.
  const auto pausePostgreSql = [](const Database& database, int signal) {
    static pid_t backend = 0;
    if (backend == 0) {
      backend = static_cast<pid_t>(
          database.Connect()
              ->Query("SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()")
              .values.at(0)
              .at(0)
              .AsInteger());
    }
    kill(std::exchange(backend, signal == SIGCONT ? 0 : backend), signal);
  };
  const auto pauseFirebird = [&](const Database& /*database*/, int signal) {
    signal == SIGSTOP ? firebird.Pause() : firebird.Resume();
  };
  const std::tuple<TTipoCon, std::function<std::string(const Database&)>, std::function<void(const Database&, int)>>
      kServers[] = {
          {TTipoCon::PostgreSQL, [](const Database& database) { return database.Url(); }, pausePostgreSql},
          {TTipoCon::Firebird,
           [&](const Database& database) {
             return Format("firebird://SYSDBA@127.0.0.1:%d/%s", firebird.port, database.name);
           },
           pauseFirebird},
      };
  for (const auto& [server, urlOf, signalServer] : kServers) {
    for (const int signals : {1, 2}) {
      const auto database = Database::Sample(server, AfterSteps(0));
      const std::string url = urlOf(*database);
      SCOPED_TRACE(Format("%s, %d signals", url, signals));
      const Lines upgrade = {(host::ProgramFolder() / "hublodb").string(),
                             "--database",
                             url,
                             "upgrade",
                             "--to",
                             AfterSteps(kSomeSteps).Text()};
      Process run({upgrade, {"HUBLODB_REPLY_TIMEOUT=5", "HUBLODB_CONNECT_TIMEOUT=5"}});
      while (run.Output().find("[2/") == std::string::npos) ASSERT_FALSE(run.Wait(std::chrono::milliseconds(5)));
      signalServer(*database, SIGSTOP);
      EXPECT_FALSE(run.Wait(std::chrono::milliseconds(500)));
      const auto stopped = std::chrono::steady_clock::now();
      run.Signal(SIGINT);
      while (run.Errors().find("a second signal ends the run at once") == std::string::npos &&
             std::chrono::steady_clock::now() - stopped < std::chrono::seconds(1)) {
        host::Sleep(std::chrono::milliseconds(5));
      }
      // A request that was sent before the pause has less left of its wait.
      EXPECT_THAT(run.Errors(),
                  testing::ContainsRegex("stopping \\(SIGINT\\); waiting up to [3-5] more seconds for the "
                                         "server at 127.0.0.1 to answer; a second signal ends the run at "
                                         "once\n"));
      const auto last = signals == 2 ? std::chrono::steady_clock::now() : stopped;
      if (signals == 2) run.Signal(SIGINT);
      // Where the pause caught the commit of a step's release, a second signal first waits up to 2 s for its answer.
      const auto outcome = run.Wait(signals == 2 ? std::chrono::seconds(3) : std::chrono::seconds(90));
      const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - last);
      signalServer(*database, SIGCONT);
      ASSERT_TRUE(outcome) << "still running " << took.count() << " ms after the stop";
      EXPECT_EQ(outcome->signal, SIGINT) << outcome->err;
      EXPECT_THAT(outcome->err, Not(HasSubstr("another upgrade")));
      EXPECT_LT(took, std::chrono::seconds(signals == 2 ? 3 : 15)) << outcome->err;
      std::cout << url << ", " << signals << " signals: ended " << took.count() << " ms after the last\n";
      const Outcome next = test::Run({upgrade});
      EXPECT_EQ(next.exitCode, 0) << next.err;
    }
  }
}

// As a user outside the group of the system's Firebird server, who cannot write in its lock folder. Another engine,
// with a lock folder of its own, holds the file for a while: the run waits for it rather than open the file too.
TEST(RunnerAsAnOrdinaryUser, RunsTheReadmesCommandsAndWaitsForAnotherEngine) {
  const std::string user = geteuid() == 0 ? "hublo-operador" : "";
  if (!user.empty() && test::Run({{"id", user}}).exitCode != 0) test::RunOrThrow({{"useradd", "--create-home", user}});
  const auto hublodb = [&](const Lines& command, const std::filesystem::path& folder) {
    Lines arguments = {"env", "-u", "FIREBIRD_LOCK", (host::ProgramFolder() / "hublodb").string()};
    arguments.insert(arguments.end(), command.begin(), command.end());
    if (!user.empty()) arguments.insert(arguments.begin(), {"runuser", "-u", user, "--"});
    return Command{arguments, {}, {}, folder};
  };
  const auto folder = NewTempPath();
  std::filesystem::create_directory(folder);
  if (!user.empty()) test::RunOrThrow({{"chown", user, folder}});
  if (test::Run(hublodb({"--help"}, folder)).exitCode != 0) GTEST_SKIP() << "the build cannot be run by " << user;

  const std::string target = AfterSteps(kSomeSteps).Text();
  for (const Lines& command : {Lines{"init"}, Lines{"upgrade", "--to", target}, Lines{"status"}}) {
    const Outcome outcome = test::Run(hublodb(command, folder));
    EXPECT_EQ(outcome.exitCode, 0) << command[0] << ": " << outcome.err;
  }
  auto held = host::Connect(host::ParseUrl("firebird:" + (folder / "sample.fdb").string()));
  Process status(hublodb({"status"}, folder));
  EXPECT_FALSE(status.Wait(std::chrono::milliseconds(1500))) << status.Output();
  held.reset();
  const auto outcome = status.Wait(std::chrono::seconds(70));
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->exitCode, 0) << outcome->err;
  EXPECT_THAT(outcome->out, HasSubstr("at release " + target));
}

// Killed while it commits a CREATE TABLE, the engine keeps pages for the id that it gave the table, and then hands the
// same id to the next table or view.
class KilledInACommit : public testing::Test {
 protected:
  void SetUp() override {
    database->MakeDurable();
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    std::uniform_int_distribution<int> moment(20, 400);
    int kills = 0;
    for (; kills < 500 && OrphanedPages().empty(); ++kills) {
      std::string script;
      for (int n = 0; n < 100; ++n) {
        script += Format("CREATE TABLE MORTA%d_%d (A INTEGER NOT NULL, CONSTRAINT PKMORTA%d_%d PRIMARY KEY (A));\n",
                         kills, n, kills, n);
      }
      Process isql({{"isql-fb", "-user", "SYSDBA", database->name}, {}, script});
      isql.Wait(std::chrono::milliseconds(moment(random)));
      isql.Kill();
    }
    ASSERT_THAT(OrphanedPages(), Not(IsEmpty())) << "after " << kills << " kills";
  }

  Lines OrphanedPages() {
    return Render(database->Connect()->Query(
        "SELECT RDB$PAGE_NUMBER FROM RDB$PAGES WHERE RDB$RELATION_ID >= (SELECT RDB$RELATION_ID FROM RDB$DATABASE)"));
  }

  std::unique_ptr<Database> database = Database::Sample(TTipoCon::Firebird, AfterSteps(0));
};

// The first steps create tables.
TEST_F(KilledInACommit, TheNextTableGetsItsPrimaryKey) {
  const Outcome outcome = Hublodb({{"--database", database->Url(), "upgrade", "--to", AfterSteps(kSomeSteps).Text()}});
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
}

// The kill can come before the engine writes the pages that it has recorded.
TEST_F(KilledInACommit, AViewCanBeDroppedThoughThePagesWereNeverWritten) {
  constexpr std::size_t kPageSize = 16384;
  std::fstream file(database->name, std::ios::in | std::ios::out | std::ios::binary);
  for (const std::string& page : OrphanedPages()) {
    file.seekp(static_cast<std::streamoff>(std::stoul(page) * kPageSize));
    file.write(std::string(kPageSize, '\0').data(), kPageSize);
  }
  file.close();
  host::Session session(database->Connect(), TTipoCon::Firebird);
  TnDMConvBase conv(session);
  conv.CriarVisao("MORTAVISAO", "SELECT RDB$RELATION_ID AS ID FROM RDB$DATABASE");
  EXPECT_EQ(ErrorOf([&] { conv.DeletarVisao("MORTAVISAO"); }), "");
}

/// The tables that the step of the chain that creates and drops the most of them creates and drops, as the recording
/// learns them, once. Each is a commit that takes or gives back pages.
const std::vector<SchemaChange>& OfTheStepWithTheMostTables() {
  static const std::vector<SchemaChange> kTables = [] {
    std::map<runner::Release, std::vector<SchemaChange>> byStep;
    for (SchemaChange& change : RecordedSchemaChanges()) {
      if (change.sql.starts_with("CREATE TABLE ") || change.sql.starts_with("DROP TABLE ")) {
        byStep[change.step].push_back(std::move(change));
      }
    }
    if (byStep.empty()) throw Erro("no step of the chain creates or drops a table");
    return std::ranges::max_element(byStep, {}, [](const auto& step) { return step.second.size(); })->second;
  }();
  return kTables;
}

// Killed while it commits a DROP TABLE, the engine keeps the table but has already marked its pages free, and the
// next table to get one of them overwrites it. The step that creates and drops the most tables, run again, creates
// tables before it comes back to the drop; the kill is timed from the messages that it shows before its drops. A kill
// of the run never reaches the engine (see KilledRun below), so here it is the working process that dies, as in a
// crash of its own.
class KilledInADrop : public testing::Test {
 protected:
  // Read around our connection, which would finish the drop: the pages of tables that the first page inventory marks
  // free (page 1: a 16-byte page header and three counters, then a bit for each page, set when it is free).
  static Lines FreePagesInUse(const Database& database) {
    const Outcome pages = RunOrThrow({{"isql-fb", "-user", "SYSDBA", database.name},
                                      {},
                                      "SET HEADING OFF; SELECT P.RDB$PAGE_NUMBER FROM RDB$PAGES P JOIN RDB$RELATIONS R"
                                      " ON R.RDB$RELATION_ID = P.RDB$RELATION_ID;"});
    constexpr std::size_t kPageSize = 16384;
    constexpr std::size_t kFirstBit = 28;
    const std::string inventory = ReadFile(database.name).substr(kPageSize, kPageSize);
    Lines free;
    for (const std::string& line : host::Split(pages.out, '\n')) {
      const std::string page(host::Trim(line));
      if (page.empty()) continue;
      const std::size_t number = std::stoul(page);
      if (number < (kPageSize - kFirstBit) * 8 && (inventory.at(kFirstBit + number / 8) >> (number % 8) & 1) != 0) {
        free.push_back(page);
      }
    }
    return free;
  }

  const std::vector<SchemaChange>& tables = OfTheStepWithTheMostTables();
  const runner::Plugin& step = PluginOf(tables.front().step.Text());

  Lines Upgrade(const std::string& url) const {
    return {(host::ProgramFolder() / "hublodb").string(), "--database", url, "upgrade", "--to", step.release.Text()};
  }

  // A copy whose working process was killed inside the commit of a DROP TABLE: the table is there, its pages free.
  std::unique_ptr<Database> KilledInTheCommit() const {
    Lines dropping;
    for (const SchemaChange& table : tables) {
      if (table.sql.starts_with("DROP TABLE ") && !table.shownBefore.empty()) dropping.push_back(table.shownBefore);
    }
    if (dropping.empty()) {
      ADD_FAILURE() << step.release.Text() << " drops its tables without a word";
      return nullptr;
    }
    const auto start = Database::Sample(TTipoCon::Firebird, step.anterior);
    start->MakeDurable();
    EXPECT_THAT(FreePagesInUse(*start), IsEmpty());
    const auto shown = [&](const Process& run) {
      return std::ranges::any_of(dropping, [out = run.Output()](const std::string& message) {
        return out.find(message) != std::string::npos;
      });
    };
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    std::uniform_int_distribution<int> moment(10, 60);
    for (int kills = 0; kills < 300; ++kills) {
      auto database = start->Copy();
      Process killed({Upgrade(database->Url())});
      std::optional<Outcome> ended;
      while (!ended && !shown(killed)) ended = killed.Wait(std::chrono::milliseconds(2));
      if (!shown(killed)) {
        ADD_FAILURE() << "the run ended before it dropped a table: " << ended->err;
        return nullptr;
      }
      if (ended || killed.Wait(std::chrono::milliseconds(moment(random)))) continue;
      killed.KillWithChildren();
      if (!FreePagesInUse(*database).empty()) return database;
    }
    ADD_FAILURE() << "no kill landed inside a DROP's commit";
    return nullptr;
  }

  // Unmended, the next run hangs in a DROP or fails on a page of the wrong type.
  void ExpectTheNextRunToEnd(const Database& database, const std::string& url) const {
    Process next({Upgrade(url)});
    const auto outcome = next.Wait(std::chrono::minutes(2));
    ASSERT_TRUE(outcome) << "hangs at: " << host::Trim(next.Output());
    EXPECT_EQ(outcome->exitCode, 0) << outcome->err;
    EXPECT_THAT(FreePagesInUse(database), IsEmpty());
    const Outcome validation =
        RunOrThrow({{"gfix", "-user", "SYSDBA", "-validate", "-full", "-no_update", database.name}});
    EXPECT_THAT(validation.out, Not(HasSubstr("page errors")));
  }
};

TEST_F(KilledInADrop, TheNextRunFinishesTheDropAndEnds) {
  const auto database = KilledInTheCommit();
  if (database) ExpectTheNextRunToEnd(*database, database->Url());
}

// A server killed inside the commit leaves the same, and its next run hung in the DROP without end.
TEST_F(KilledInADrop, TheNextRunThroughAServerFinishesItToo) {
  const auto database = KilledInTheCommit();
  if (!database) return;
  const FirebirdServer server;
  ExpectTheNextRunToEnd(*database, Format("firebird://SYSDBA@127.0.0.1:%d/%s", server.port, database->name));
}

// What the engine's full validation says of a database file, once no process has it open; nothing while one still
// has after `most`. A sound file gives no word at all.
std::optional<std::string> ValidationOf(const Database& database, std::chrono::seconds most) {
  const auto until = std::chrono::steady_clock::now() + most;
  for (;;) {
    const Outcome validation = Run({{"gfix", "-user", "SYSDBA", "-validate", "-full", "-no_update", database.name}});
    if (validation.exitCode == 0) return validation.out + validation.err;
    if (validation.err.find("already opened") == std::string::npos) return validation.err;
    if (std::chrono::steady_clock::now() >= until) return std::nullopt;
    Process pause({{"sleep", "0.05"}});
    pause.Wait();
  }
}

// A run on a database file goes on in a working process, and a kill of the process that was started leaves it to
// finish the statement in hand, roll back and let go of the file. Killed in the engine's commit of a change of the
// schema, the file would be left with pages that no table holds, entries missing from the system tables' indexes or
// worse, and the full validation says so from the first kill. The kills come in the step that creates and drops the
// most tables, each a commit that takes or gives back pages.
TEST(KilledRun, LeavesTheFileWholeAndIsTakenUpByTheNextRun) {
  const runner::Plugin& step = PluginOf(OfTheStepWithTheMostTables().front().step.Text());
  const auto database = Database::Sample(TTipoCon::Firebird, step.anterior);
  database->MakeDurable();
  const std::string to = step.release.Text();
  const Lines command = {
      (host::ProgramFolder() / "hublodb").string(), "--database", database->Url(), "upgrade", "--to", to};
  std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
  std::uniform_int_distribution<int> moment(50, 600);
  for (int kills = 1; kills <= 20; ++kills) {
    Process killed({command});
    if (killed.Wait(std::chrono::milliseconds(moment(random)))) break;
    killed.Kill();
    const std::size_t shown = host::Split(host::Trim(killed.Output()), '\n').size();
    const auto validation = ValidationOf(*database, std::chrono::seconds(30));
    ASSERT_TRUE(validation) << "the file is still open 30 s after kill " << kills;
    const Lines said = host::Split(host::Trim(killed.Output()), '\n');
    ASSERT_EQ(*validation, "") << "after kill " << kills << ", at: " << said.back();
    // Stopped after the change in hand, not carried on.
    EXPECT_LE(said.size(), shown + 1) << said.back();
  }
  const Outcome outcome = Hublodb({{"--database", database->Url(), "upgrade"}});
  EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
}

enum class StopBy { Signal, TwoSignals, SignalWithAStalledReader };

// Stopped at any moment, whatever its output does, a run on a database file lets go of it whole: the engine's full
// validation finds nothing, the run ends by the signal within moments, its last words name the release that the file
// then records, and the same command leaves the same data as a run that nobody stopped.
TEST(StoppedRunOnAFile, LeavesItWholeSaysWhereItStandsAndIsTakenUp) {
  // Long enough for stops drawn over 9 s to land in many steps.
  constexpr std::size_t kStoppedSteps = 13;
  const runner::Release target = AfterSteps(kStoppedSteps);
  const Snapshot undisturbed = SnapshotOf(*Database::Sample(TTipoCon::Firebird, target));
  const runner::Release from = AfterSteps(0);
  const auto start = Database::Sample(TTipoCon::Firebird, from);
  start->MakeDurable();
  std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
  std::uniform_int_distribution<int> moment(300, 9000);
  const std::tuple<StopBy, int, const char*> kStops[] = {
      // how, signal, name
      {StopBy::Signal, SIGINT, "a signal"},
      {StopBy::TwoSignals, SIGTERM, "two signals 5 ms apart"},
      {StopBy::SignalWithAStalledReader, SIGINT, "a signal while nobody reads the output"},
  };
  const int rounds = host::Switch("HUBLO_ALL_STOPS") ? 6 : 1;
  for (int round = 0; round < rounds; ++round) {
    for (const auto& [by, signal, name] : kStops) {
      const auto database = start->Copy();
      const int at = moment(random);
      SCOPED_TRACE(Format("%s after %d ms", name, at));
      Lines command = {(host::ProgramFolder() / "hublodb").string(),
                       "--database",
                       database->Url(),
                       "upgrade",
                       "--to",
                       target.Text()};
      std::optional<StalledReader> reader;
      if (by == StopBy::SignalWithAStalledReader) {
        command = {"bash", "-c", "exec " + host::Join(command, " ") + " > " + reader.emplace().path.string()};
      }
      Process run({command});
      if (run.Wait(std::chrono::milliseconds(at))) continue;  // done before the moment came
      run.Signal(signal);
      if (by == StopBy::TwoSignals) {
        usleep(5000);
        run.Signal(signal);
      }
      const auto outcome = run.Wait(std::chrono::seconds(10));
      if (!outcome) run.KillWithChildren();
      ASSERT_TRUE(outcome) << "still running 10 s after the stop";
      EXPECT_EQ(outcome->signal, signal) << outcome->err;
      const auto validation = ValidationOf(*database, std::chrono::seconds(30));
      ASSERT_TRUE(validation) << "the file is still open 30 s after the run ended";
      EXPECT_EQ(*validation, "");
      const auto recorded = RecordedIn(*database);
      ASSERT_TRUE(recorded);
      if (outcome->err.find("stopped before it began") != std::string::npos) {
        EXPECT_EQ(*recorded, from);
      } else if (outcome->err.find("the upgrade finished") != std::string::npos) {
        // The work was done before the signal came, and only the reader was still awaited.
        EXPECT_EQ(*recorded, target);
        EXPECT_THAT(outcome->err,
                    HasSubstr(Format("the upgrade finished, and the database is at release %s;", target.Text())));
      } else {
        EXPECT_THAT(outcome->err,
                    HasSubstr(Format("the database is at release %s, and the same command takes it up (%s)",
                                     recorded->Text(), host::SignalName(signal))));
      }
      const Outcome next = Hublodb({{"--database", database->Url(), "upgrade", "--to", target.Text()}});
      EXPECT_EQ(next.exitCode, 0) << next.err;
      EXPECT_EQ(Differences(undisturbed, SnapshotOf(*database)), "");
    }
  }
}

/// The commits of the releases that a run records wait for a standby that never comes, as a commit can wait for the
/// disk: the commit is made, but the server answers only once the wait is cancelled, and then with a warning.
class CommitsOfReleasesInFlight {
 public:
  explicit CommitsOfReleasesInFlight(const Database& database) : session_(database.Connect(), TTipoCon::PostgreSQL) {
    session_.Execute(
        "CREATE FUNCTION AGUARDAR_RESERVA() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN PERFORM "
        "set_config('synchronous_commit', 'on', true); RETURN NEW; END $$");
    session_.Execute(
        "CREATE TRIGGER HUBLOVERSAO_AGUARDA AFTER INSERT ON HUBLOVERSAO FOR EACH ROW EXECUTE FUNCTION "
        "AGUARDAR_RESERVA()");
    Configure({"ALTER SYSTEM SET synchronous_standby_names = 'reserva_que_nao_vem'",
               "ALTER SYSTEM SET synchronous_commit = 'local'"});
  }
  CommitsOfReleasesInFlight(const CommitsOfReleasesInFlight&) = delete;
  CommitsOfReleasesInFlight& operator=(const CommitsOfReleasesInFlight&) = delete;
  ~CommitsOfReleasesInFlight() {
    Let();
    Configure({"ALTER SYSTEM RESET synchronous_standby_names", "ALTER SYSTEM RESET synchronous_commit"});
  }

  bool Waiting() {
    return session_.Query("SELECT 1 FROM pg_stat_activity WHERE wait_event = 'SyncRep'").values.size() == 1;
  }
  /// Ends the wait of a commit whose client has gone, as a server would once it saw that.
  void Let() {
    session_.Query("SELECT pg_cancel_backend(pid) FROM pg_stat_activity WHERE wait_event = 'SyncRep'");
    while (Waiting()) usleep(10'000);
  }

 private:
  void Configure(const Lines& statements) {
    for (const std::string& statement : statements) session_.Execute(statement);
    session_.Query("SELECT pg_reload_conf()");
  }

  host::Session session_;
};

// Two signals 5 ms apart while the server commits a step's release: the second ends the run at once, once that
// commit has its answer, and the last words name the release that the database then records.
TEST(TwoSignals, NameTheReleaseThatTheCommitInFlightLeaves) {
  const runner::Plugin& plugin = PluginOf(AfterSteps(2).Text());
  const auto database = Database::Sample(TTipoCon::PostgreSQL, plugin.anterior);
  CommitsOfReleasesInFlight commits(*database);
  Process run({{(host::ProgramFolder() / "hublodb").string(), "--database", database->Url(), "upgrade", "--to",
                plugin.release.Text()}});
  while (!commits.Waiting()) ASSERT_FALSE(run.Wait(std::chrono::milliseconds(20))) << "ended before its commit";
  run.Signal(SIGINT);
  usleep(5000);
  run.Signal(SIGINT);
  const auto outcome = run.Wait(std::chrono::seconds(10));
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->signal, SIGINT);
  commits.Let();
  EXPECT_EQ(RecordedIn(*database), plugin.release);
  EXPECT_THAT(outcome->err, HasSubstr(Format("the database is at release %s, and the same command takes it up (SIGINT)",
                                             plugin.release.Text())));
}

// A killed run's server process can go on with what it was sent, and a run started meanwhile would not see it. Here
// a session that claims the database stands for that process.
class RunnerAlone : public testing::Test {
 protected:
  std::unique_ptr<host::Session> Claiming(std::chrono::seconds bound) {
    auto session = std::make_unique<host::Session>(database->Connect(), TTipoCon::PostgreSQL);
    session->onProgress = [this](std::string_view message) { said.emplace_back(message); };
    session->ClaimAlone(bound);
    return session;
  }

  static std::string ProcessOf(host::Session& session) {
    return session.Query("SELECT pg_backend_pid()").values[0][0].AsString();
  }

  // One step short of the newest release, so that the run has a step to take.
  const runner::Plugin& newest = BuiltChain().Plugins().back();
  const std::unique_ptr<Database> database = Database::Sample(TTipoCon::PostgreSQL, newest.anterior);
  Lines said;
};

TEST_F(RunnerAlone, AnUpgradeWaitsForTheEarlierSessionToEnd) {
  auto earlier = Claiming(std::chrono::seconds(0));
  const std::string waiting =
      "Waiting up to 60 seconds for another upgrade to let go of the database: server process " + ProcessOf(*earlier) +
      " of postgres from 127.0.0.1";
  Process run({{host::ProgramFolder() / "hublodb", "--database", database->Url(), "upgrade"}});
  while (run.Output().find(waiting) == std::string::npos) ASSERT_FALSE(run.Wait(std::chrono::milliseconds(20)));
  // Sessions that claim nothing are not kept out, and the run has not begun.
  host::Session other(database->Connect(), TTipoCon::PostgreSQL);
  EXPECT_EQ(other.Query("SELECT VERSAO FROM HUBLOVERSAO").values[0][0].AsString(), newest.anterior.Text());
  EXPECT_FALSE(run.Wait(std::chrono::milliseconds(300)));
  earlier.reset();
  const Outcome outcome = run.Wait();
  ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
  EXPECT_THAT(outcome.out, testing::StartsWith(waiting));
  EXPECT_EQ(other.Query("SELECT VERSAO FROM HUBLOVERSAO").values[0][0].AsString(), newest.release.Text());
}

TEST_F(RunnerAlone, AReconnectClaimsAgainAndGivesUpNamingTheHolder) {
  auto earlier = Claiming(std::chrono::seconds(1));
  earlier->Close();
  auto later = Claiming(std::chrono::seconds(5));
  const std::string holder = ProcessOf(*later);
  said.clear();
  EXPECT_THAT(ErrorOf([&] { earlier->Open(); }),
              HasSubstr("another upgrade still holds the database after 1 seconds: server process " + holder));
  EXPECT_THAT(said, ElementsAre(testing::StartsWith(
                        "Waiting up to 1 seconds for another upgrade to let go of the database: server process " +
                        holder + " of postgres from 127.0.0.1")));
}

// A connection that was lost while its server process goes on, here paused, holds the claim still; the session that
// reconnects waits for it as for its own, not for another upgrade.
TEST_F(RunnerAlone, AReconnectKnowsItsOwnEarlierConnection) {
  auto session = Claiming(std::chrono::seconds(1));
  const std::string earlier = ProcessOf(*session);
  const auto backend = static_cast<pid_t>(std::stoi(earlier));
  kill(backend, SIGSTOP);
  session->Close();
  said.clear();
  const std::string error = ErrorOf([&] { session->Open(); });
  kill(backend, SIGCONT);
  EXPECT_THAT(error, HasSubstr("this run's earlier connection, which was lost, still holds the database after 1 "
                               "seconds: server process " +
                               earlier));
  EXPECT_THAT(said, ElementsAre(testing::StartsWith("Waiting up to 1 seconds for the server to end this run's earlier "
                                                    "session, whose connection was lost: server process " +
                                                    earlier)));
}

TEST(RunnerUsage, ExitsWithTwo) {
  const std::pair<Lines, const char*> kCases[] = {
      {{}, "required"},
      {{"frobnicate"}, "hublodb has no command frobnicate"},
      {{"admin", "frobnicate"}, "hublodb admin has no command frobnicate"},
      // Not quoted back: it may be a URL that lost its --database.
      {{"postgresql://ana:errada@srv/db"}, "hublodb has no such command"},
      {{"upgrade", "--to"}, "--to"},
  };
  for (const auto& [arguments, complaint] : kCases) {
    const Outcome outcome = Hublodb({arguments});
    ExpectUsageError(outcome, complaint);
    EXPECT_THAT(outcome.err, Not(HasSubstr("errada")));
  }
  const Outcome version = Hublodb({{"--version"}});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_THAT(version.out, HasSubstr(Format("from release %s to %s", sample::kRelease, BuiltChain().Newest().Text())));

  // A URL that cannot be read is the command line's fault, and is not quoted back.
  const std::pair<std::string, const char*> kUrls[] = {
      {"mysql://ana:errada@srv/db", "unknown database URL"},
      // Any local user could read a password in the process list, whatever the server.
      {"firebird://ana:errada@srv/db", "HUBLODB_PASSWORD"},
      {"postgresql://ana:errada@srv/db", "HUBLODB_PASSWORD"},
      {"postgres://srv/db?sslmode=require&password=errada", "HUBLODB_PASSWORD"},
      {"postgresql:// host=srv password=errada", "HUBLODB_PASSWORD"},
      {"postgresql://ana:errada@[srv/db", "not one that the client library reads"},
      {"sqlserver:DSN=x;PWD={errada}", "HUBLODB_PASSWORD"},
      {"oracle:DSN=x; password =errada", "HUBLODB_PASSWORD"},
      // Every key that holds a secret, and none other: see UrlsThatHoldNoSecret.
      {"postgresql://ana@srv/db?sslpassword=errada", "HUBLODB_PASSWORD"},
      {"sqlserver:DSN=x;KeystoreSecret=errada", "HUBLODB_PASSWORD"},
      {"sqlserver:DSN=x;ClientKey=file:key.pem,errada", "HUBLODB_PASSWORD"},
      // PostgreSQL's ODBC driver hands these to libpq.
      {"sqlserver:DSN=x;pqopt={sslmode=require password=errada}", "HUBLODB_PASSWORD"},
      {"oracle:DSN=x;D5={sslpassword=errada}", "HUBLODB_PASSWORD"},
      {"oracle:DSN=x;pqopt={errada}", "the value of PQOPT is not one that the client library reads"},
      // The driver manager takes the last, and the tools the first.
      {"oracle:DSN=x;UID=vendas;uid =errada", "the ODBC connection string gives uid more than once"},
      // The driver's logs would hold the password that the runner adds, whatever value turns them on or off.
      {"sqlserver:DSN=x;Debug=0", "DEBUG sets the ODBC driver's log"},
      {"oracle:DSN=x;B3=1", "B3 sets the ODBC driver's log"},
      // The password that the runner adds would be read as part of the value or key before it.
      {"sqlserver:DSN=x;Database={errada", "the value of Database opens a brace that does not close"},
      {"oracle:DSN=x;Database={errada}};UID=u", "the value of Database opens a brace that does not close"},
      {"sqlserver:DSN=x;Database={db}errada", "the value of Database goes on after its closing brace"},
      {"oracle:DSN=x;errada", "after DSN, the ODBC connection string holds a part that is not KEY=VALUE"},
      {"sqlserver:errada;UID=u", "at its start, the ODBC connection string holds a part that is not KEY=VALUE"},
  };
  for (const auto& [url, complaint] : kUrls) {
    for (const Lines& command : {Lines{"upgrade"}, Lines{"admin", "version"}}) {
      Lines arguments = {"--database", url};
      arguments.insert(arguments.end(), command.begin(), command.end());
      const Outcome outcome = Hublodb({arguments});
      ExpectUsageError(outcome, complaint);
      EXPECT_THAT(outcome.err, Not(HasSubstr("errada")));
    }
  }
}

// A key decides, not a word: these reach their servers, and fail there only for the database that is not there.
TEST(RunnerUsage, UrlsThatHoldNoSecret) {
  const std::string missing = NewTempPath("app_passwords.fdb");
  const std::string odbc = Format(
      "Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%d;Database=app_passwords;UID=postgres;"
      "pqopt={application_name=password}",
      PostgreSqlPort());
  const std::string kUrls[] = {
      "firebird:" + missing,
      Format("firebird://SYSDBA@127.0.0.1:%d/%s", FirebirdPort(), missing),
      Format("postgresql://postgres@127.0.0.1:%d/app_passwords?application_name=password", PostgreSqlPort()),
      "oracle:" + odbc,
      "sqlserver:" + odbc,
  };
  for (const std::string& url : kUrls) ExpectFailure(Hublodb({{"--database", url, "status"}}), "app_passwords");
}

// libpq's own words, at once: a server that is not there is no server that does not answer.
TEST(RunnerLogin, SaysWhatTheClientLibraryFoundAtOnce) {
  const std::string noServer = NewTempPath();
  std::filesystem::create_directory(noServer);
  const std::pair<std::string, const char*> kCases[] = {
      {"postgresql://postgres@no-such-host.invalid/db", "could not translate host name \"no-such-host.invalid\""},
      {Format("postgresql:///db?host=%s&port=29996", noServer),
       "No such file or directory; Is the server running locally"},
      {"postgresql://postgres@127.0.0.1/db?sslmode=bogus", "invalid sslmode value"},
      {"postgresql://postgres@127.0.0.1/db?service=hublo-no-such-service", "hublo-no-such-service"},
  };
  for (const auto& [url, complaint] : kCases) {
    const auto start = std::chrono::steady_clock::now();
    ExpectFailure(Hublodb({{"--database", url, "status"}, {"HUBLODB_CONNECT_TIMEOUT=20"}}), complaint);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << url;
  }
}

// The server's words say only that no password came; the user is told where it comes from.
TEST(RunnerLogin, SaysWhereThePasswordComesFrom) {
  const std::pair<std::string, const char*> kCases[] = {
      {Format("firebird://SYSDBA@127.0.0.1:%d/%s", FirebirdPort(), NewTempPath(".fdb")), "ISC_PASSWORD"},
      {Format("postgresql://postgres@127.0.0.1:%d/postgres", PostgreSqlPort()), "PGPASSWORD or a password file"},
  };
  for (const auto& [url, means] : kCases) {
    ExpectFailure(
        Hublodb({{"--database", url, "status"},
                 {"HUBLODB_PASSWORD=", "ISC_PASSWORD=", "PGPASSWORD=", "PGPASSFILE=" + NewTempPath().string()}}),
        Format("no password was given: it comes from HUBLODB_PASSWORD, or from %s", means));
  }
}

TEST(Chain, RefusesAGap) {
  const auto folder = NewTempPath();
  std::filesystem::create_directory(folder);
  const Lines kept = {PluginName(AfterSteps(1)), PluginName(AfterSteps(3))};
  for (const std::string& name : kept) std::filesystem::copy(runner::PluginFolder() / (name + ".so"), folder);
  EXPECT_THAT(ErrorOf([&] { runner::Chain(folder, kept); }), HasSubstr("starts from " + AfterSteps(2).Text()));
}

// A release folder that was removed or renamed leaves its plug-in among those that the build makes.
TEST(Chain, LoadsOnlyThePluginsThatTheSourcesBuild) {
  const auto folder = NewTempPath();
  std::filesystem::copy(runner::PluginFolder(), folder);
  const auto plugins = BuiltChain().Plugins();
  const runner::Release newest = plugins.back().release;
  std::filesystem::copy(folder / (PluginName(newest) + ".so"), folder / (PluginName(PastTheNewest()) + ".so"));
  std::vector<std::string> built = runner::BuiltSteps();
  EXPECT_EQ(runner::Chain(folder, built).Newest().Text(), newest.Text());
  std::erase(built, PluginName(newest));
  EXPECT_EQ(runner::Chain(folder, built).Newest().Text(), plugins.back().anterior.Text());
  const std::string middle = PluginName(plugins[plugins.size() / 2].release) + ".so";
  std::filesystem::remove(folder / middle);
  EXPECT_THAT(ErrorOf([&] { runner::Chain{folder}; }), HasSubstr(middle + " is missing"));
}

TEST(Progress, StaysOnOneLineOfATerminal) {
  std::ostringstream out;
  const std::size_t releases = BuiltChain().Plugins().size();
  runner::Progress progress(out, true, releases);
  progress.BeginRelease(AfterSteps(1));
  progress.Show("Criando tabela");
  EXPECT_THAT(
      out.str(),
      testing::AllOf(HasSubstr(Format("[1/%d] %s Criando tabela", static_cast<int>(releases), AfterSteps(1).Text())),
                     Not(HasSubstr("\n"))));
}

}  // namespace
}  // namespace hublo::test
