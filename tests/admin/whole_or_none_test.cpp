// What a backup, a restore or an empty copy leaves under the name that the user gave, on embedded files and through a
// server: the whole file, or none, however the command ends.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/firebird.h"
#include "host/platform/clock.h"
#include "host/platform/lines.h"
#include "host/platform/stop.h"
#include "host/platform/system_files.h"
#include "host/values/text.h"
#include "tests/admin/admin_test.h"
#include "tests/support/snapshot.h"

namespace hublo::test {
namespace {

namespace fs = std::filesystem;

enum class Where { Embedded, Server };

std::string UrlOf(Where where, const fs::path& file, Texto user = "SYSDBA") {
  return where == Where::Embedded ? "firebird:" + file.string()
                                  : Format("firebird://%s@127.0.0.1:%d%s", user, FirebirdPort(), file.string());
}

/// Enough rows that gbak is still at work for a while after each line that a stop waits for, and a view and a trigger,
/// which a restore makes only after the rows. Each place has its own, which only it opens.
const fs::path& Source(Where where) {
  static std::map<Where, fs::path> sources;
  if (sources.contains(where)) return sources.at(where);
  const fs::path made = NewTempPath(".fdb");
  {
    host::Session session(host::ParseUrl(UrlOf(where, made)), host::IfMissing::Create);
    for (const char* statement :
         {"CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60))",
          "CREATE TABLE F (ID INTEGER NOT NULL PRIMARY KEY, T_ID INTEGER REFERENCES T (ID))",
          "CREATE VIEW V AS SELECT T.NOME FROM T JOIN F ON F.T_ID = T.ID",
          "CREATE TRIGGER TF FOR F BEFORE INSERT AS BEGIN NEW.ID = COALESCE(NEW.ID, 0); END",
          "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 80000) DO BEGIN"
          " INSERT INTO T VALUES (:I, 'nome ' || :I); INSERT INTO F VALUES (:I, :I); I = I + 1; END END"}) {
      session.Execute(statement);
    }
    session.Commit();
  }
  fs::permissions(made, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  return sources[where] = made;
}

fs::perms Permissions(const fs::path& file) {
  return fs::status(file).permissions() & fs::perms::all;
}

/// What the database holds that the source does not, rows, keys, view and trigger alike, or lacks.
std::string DifferencesFromSource(Where where, const fs::path& database) {
  host::Session source(host::ParseUrl(UrlOf(where, Source(where))));
  host::Session copy(host::ParseUrl(UrlOf(where, database)));
  return Differences(TakeSnapshot(source), TakeSnapshot(copy));
}

/// A whole backup of the source, made once for each place.
const fs::path& WholeBackup(Where where) {
  static std::map<Where, fs::path> backups;
  if (!backups.contains(where)) {
    backups[where] = NewTempPath(".fbk");
    Succeeded(Admin(UrlOf(where, Source(where)), {"backup", backups[where]}));
  }
  return backups.at(where);
}

/// The name of a database on the tests' server, as the runner gives it.
std::string ServerName(const fs::path& database) {
  return Format("127.0.0.1/%d:%s", FirebirdPort(), database.string());
}

class WholeOrNone : public testing::TestWithParam<Where> {
 protected:
  /// What the runner says is left of a new database that it did not finish: a file of this machine never takes the
  /// name, and one on a server is dropped.
  std::string Left(const fs::path& database) const {
    return where == Where::Embedded ? Format("nothing is left at %s", database.string())
                                    : Format("what was made of %s is dropped", ServerName(database));
  }

  const Where where = GetParam();
  const std::string url = UrlOf(where, Source(where));
};
INSTANTIATE_TEST_SUITE_P(, WholeOrNone, testing::Values(Where::Embedded, Where::Server), [](const auto& info) {
  return info.param == Where::Embedded ? "FirebirdEmbedded" : "FirebirdServer";
});

struct Stop {
  const char* command;
  /// gbak's line after which the signal comes; without one, it comes once the new file is there, beside its name or
  /// under it.
  const char* after;
  int signal;
  /// Through a server's service manager the work is the server's, which goes on after gbak has gone.
  Servico service = Servico::Direto;
};

// Each stop comes while gbak is at work: on the rows of either table, on the keys that a restore makes once every row
// is in, and near the end.
constexpr Stop kStops[] = {
    {"backup", "writing data for table F", SIGINT},
    {"backup", "writing data for table T", SIGTERM},
    {"backup", "writing triggers", SIGHUP},
    {"backup", "records written", SIGKILL},
    {"restore", "restoring data for table F", SIGINT},
    {"restore", "creating indexes", SIGTERM},
    {"restore", "activating and creating deferred index", SIGHUP},
    {"restore", "finishing, closing", SIGINT},
    {"restore", "records restored", SIGKILL},
    {"restore", "restoring data for table F", SIGTERM, Servico::ServiceManager},
    {"backup", "writing data for table F", SIGINT, Servico::ServiceManager},
    // While the plug-in declares the new database's functions.
    {"create", nullptr, SIGINT},
    // As soon as the new database is there, long before gbak's word that it made it.
    {"restore", nullptr, SIGINT},
};

/// The runner, at work with `stop`'s command on the source of `where`, making `made`.
Lines Arguments(const Stop& stop, Where where, const fs::path& made) {
  Lines arguments = {(host::ProgramFolder() / "hublodb").string(), "--database", UrlOf(where, Source(where)), "admin",
                     stop.command};
  const std::string_view command = stop.command;
  if (command == "create") {
    // create takes the name as it is, and has no progress to show.
    arguments.push_back(where == Where::Embedded ? made.string() : ServerName(made));
    return arguments;
  }
  if (command == "backup") {
    arguments.push_back(made);
  } else {
    arguments.insert(arguments.end(), {WholeBackup(where), made});
  }
  arguments.push_back("--progress");
  if (stop.service == Servico::ServiceManager) arguments.push_back("--service-manager");
  return arguments;
}

/// Waits for `words` in what `run` has written to `stream` so far, while it runs.
void AwaitWords(Process& run, std::string (Process::*stream)() const, std::string_view words) {
  while ((run.*stream)().find(words) == std::string::npos) {
    ASSERT_FALSE(run.Wait(std::chrono::milliseconds(2))) << "ended before \"" << words << '"';
  }
}

/// Waits for the file `made`, under its name or in a folder of the runner's beside it, while `run` runs.
void AwaitFile(Process& run, const fs::path& made) {
  const std::string beside = "." + made.filename().string() + ".hublodb-";
  const auto there = [&] {
    return std::ranges::any_of(host::FilesIn(made.parent_path()), [&](const fs::path& file) {
      return file == made || (file.filename().string().starts_with(beside) && fs::exists(file / made.filename()));
    });
  };
  while (!there()) ASSERT_FALSE(run.Wait(std::chrono::milliseconds(2))) << "ended before " << made << " was there";
}

TEST_P(WholeOrNone, AStoppedCommandLeavesTheWholeFileOrNoneAndSaysSo) {
  for (const Stop& stop : kStops) {
    // An embedded URL's target is a file of this machine, which gbak writes itself in either case.
    if (stop.service == Servico::ServiceManager && where == Where::Embedded) continue;
    SCOPED_TRACE(Format("%s, %s after \"%s\"%s", stop.command, host::SignalName(stop.signal),
                        stop.after != nullptr ? stop.after : "the new file is there",
                        stop.service == Servico::ServiceManager ? " through the service manager" : ""));
    const std::string_view command = stop.command;
    const bool backup = command == "backup";
    const fs::path made = NewTempPath(backup ? ".fbk" : ".fdb");
    Process run({Arguments(stop, where, made)});
    if (stop.after != nullptr) {
      AwaitWords(run, &Process::Output, stop.after);
    } else {
      AwaitFile(run, made);
    }
    run.Signal(stop.signal);
    const Outcome outcome = run.Wait();
    const std::string name = backup || where == Where::Embedded ? made.string() : ServerName(made);
    // The stop came once gbak had ended well, and the runner said so.
    const bool finished = outcome.exitCode == 0 || outcome.err.find(Format("the %s finished, and %s is whole",
                                                                           stop.command, name)) != std::string::npos;
    if (finished) {
      SUCCEED() << "gbak ended before the stop";
    } else {
      EXPECT_EQ(outcome.signal, stop.signal) << outcome.err;
      if (stop.signal != SIGKILL) {
        const std::string left =
            !backup ? Left(made)
            : stop.service == Servico::ServiceManager
                ? Format("the server may go on writing %s on its side, and leave it whole or in part", made.string())
                : Format("nothing is left at %s", made.string());
        EXPECT_THAT(outcome.err, HasSubstr(Format("the %s was stopped; %s (%s)", stop.command, left,
                                                  host::SignalName(stop.signal))));
      }
      // Its indexes, keys, view and trigger were still to come: the runner waited for them, and said so.
      if (stop.service == Servico::ServiceManager && !backup) {
        EXPECT_THAT(outcome.err, HasSubstr(Format("%s is still being restored by its server", ServerName(made))));
      }
    }
    // Nothing of the stopped command's own stays beside the file either, unless it was killed.
    const auto beside = host::FilesIn(made.parent_path());
    const auto left = std::ranges::count_if(beside, [&](const fs::path& file) {
      return file.filename().string().starts_with("." + made.filename().string());
    });
    EXPECT_EQ(left, stop.signal == SIGKILL ? left : 0);
    // A server goes on with a database that it was told to make, and nobody is left to drop it; and with a backup that
    // its service manager writes on its side.
    const bool serverGoesOn =
        where == Where::Server && (backup ? stop.service == Servico::ServiceManager : stop.signal == SIGKILL);
    if (!fs::exists(made) || serverGoesOn) continue;
    EXPECT_TRUE(finished) << "a file under the name given after " << outcome.err;
    // The exception is what a new database is given last.
    if (command == "create") {
      EXPECT_THAT(Render(host::Connect(host::ParseUrl(UrlOf(where, made)))
                             ->Query("SELECT COUNT(*) FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = 'ERROR'")),
                  ElementsAre("1"));
      continue;
    }
    const fs::path restored = backup ? NewTempPath(".fdb") : made;
    if (backup) Succeeded(Admin(url, {"restore", made, restored}));
    EXPECT_EQ(DifferencesFromSource(where, restored), "");
  }
}

// A stop that comes as gbak ends: while the runner puts the file in place, once it has, or as the runner itself ends.
// Whatever the moment, the run ends without a word only where it succeeded, and its words say what is at the name.
TEST_P(WholeOrNone, AStopAsGbakEndsSaysWhatIsAtTheName) {
  const fs::path& wholeBackup = WholeBackup(where);
  const fs::path gbak = host::ProgramFile("gbak.exe");
  const StandIn late("gbak", Format("# LI-V%s Firebird %s\n%s \"$@\"\ncode=$?\n"
                                    "(sleep \"$HUBLO_STOP_AFTER\"; kill -INT $PPID) </dev/null >/dev/null 2>&1 &\n"
                                    "exit $code",
                                    GetVersao(gbak), GetVersaoFirebirdmsg(gbak), gbak.string()));
  enum class Command { NewBackup, BackupOverAnOld, Restore };
  constexpr std::string_view kOld = "an older backup";
  for (const Command command : {Command::NewBackup, Command::BackupOverAnOld, Command::Restore}) {
    for (const char* delay : {"0", "0.003", "0.01", "0.03"}) {
      const bool backup = command != Command::Restore;
      const fs::path made = NewTempPath(backup ? ".fbk" : ".fdb");
      if (command == Command::BackupOverAnOld) WriteFile(made, std::string(kOld));
      const Outcome outcome = Admin(url, backup ? Lines{"backup", made} : Lines{"restore", wholeBackup, made},
                                    {Format("HUBLO_STOP_AFTER=%s", delay)});
      SCOPED_TRACE(Format("%s %s after %s s: %s", backup ? "backup" : "restore", made.string(), delay, outcome.err));
      ASSERT_TRUE(outcome.exitCode == 0 || outcome.signal == SIGINT);
      const std::string name = backup || where == Where::Embedded ? made.string() : ServerName(made);
      const auto said = [&](const std::string& words) { return outcome.err.find(words) != std::string::npos; };
      // A database on a server that gbak has finished, whose last checks a stop cuts short, is left whole, as said.
      const bool whole = outcome.exitCode == 0 || said(Format("finished, and %s is whole (SIGINT)", name)) ||
                         said(Format("%s is made, and left whole on the server (SIGINT)", name));
      // Where the stop ends the run at once, as in a wait on the server that nothing cuts short, the server keeps what
      // gbak made of it, whole or in part; only before the runner has seen gbak end, which it has long after 30 ms.
      if (!whole &&
          said(Format("what was made of %s may be left on the server, whole or in part, for the operator to check "
                      "(SIGINT)",
                      name))) {
        EXPECT_STRNE(delay, "0.03");
        continue;
      }
      if (!whole) {
        const std::string left = command == Command::BackupOverAnOld ? Format("%s is as it was", made.string())
                                 : backup                            ? Format("nothing is left at %s", made.string())
                                                                     : Left(made);
        EXPECT_THAT(outcome.err, HasSubstr(Format("was stopped; %s (SIGINT)", left)));
      }
      if (whole && backup) {
        EXPECT_EQ(fs::file_size(made), fs::file_size(wholeBackup));
      } else if (whole) {
        EXPECT_THAT(Render(host::Connect(host::ParseUrl(UrlOf(where, made)))->Query("SELECT COUNT(*) FROM F")),
                    ElementsAre("80000"));
      } else if (command == Command::BackupOverAnOld) {
        EXPECT_EQ(ReadFile(made), kOld);
      } else {
        EXPECT_FALSE(fs::exists(made));
      }
    }
  }
}

TEST_P(WholeOrNone, AWholeFileHasTheDatabasesRestrictionsAndAFailureIsToldInALine) {
  const fs::path backup = WholeBackup(where), restored = NewTempPath(".fdb");
  // A file that the runner can read takes the database's rights; one on a server, only its owner's.
  EXPECT_EQ(Permissions(backup),
            where == Where::Embedded ? Permissions(Source(where)) : fs::perms::owner_read | fs::perms::owner_write);
  Succeeded(Admin(url, {"restore", backup, restored}));
  EXPECT_EQ(DifferencesFromSource(where, restored), "");
  ExpectFailure(
      Admin(url, {"restore", backup, restored}),
      Format(
          "%s already exists, and hublodb never writes over a database: give a new name, or move the old file aside first",
          restored.string()));

  // gbak asks for the next volume of a backup that ends too soon, and then gives up.
  const fs::path cut = NewTempPath(".fbk"), failed = NewTempPath(".fdb");
  WriteFile(cut, ReadFile(backup).substr(0, fs::file_size(backup) / 2));
  const Outcome outcome = Admin(url, {"restore", cut, failed});
  ExpectFailure(outcome, Format("the restore failed, and %s: Restore: ERROR: Backup incomplete\n", Left(failed)));
  EXPECT_FALSE(fs::exists(failed));
  // The server's own restore gives up without a word to gbak, which ends well.
  if (where == Where::Server) {
    ExpectFailure(
        Admin(url, {"restore", cut, failed, "--service-manager"}),
        Format("the restore failed, and %s: the server did not finish it, and left it shut down\n", Left(failed)));
    EXPECT_FALSE(fs::exists(failed));
  }

  // A link in the place of the backup would have gbak write over the file that it points to.
  const fs::path link = NewTempPath(".fbk"), pointed = NewTempPath();
  WriteFile(pointed, "kept");
  fs::create_symlink(pointed, link);
  ExpectFailure(Admin(url, {"backup", link}), "is a symbolic link");
  EXPECT_TRUE(ReadFile(pointed) == "kept");

  // A folder has no name for the file, and nothing is made in it.
  const fs::path folder = NewTempPath();
  fs::create_directory(folder);
  for (const fs::path& target : {folder, folder / "new" / ""}) {
    ExpectFailure(Admin(url, {"backup", target}),
                  Format("%s names a folder, where the name of a file is wanted", target.string()));
  }
  EXPECT_THAT(host::FilesIn(folder), IsEmpty());

  // The engine would blame the runner's own attachment, as another session's, under any name of its server.
  const Lines owns =
      where == Where::Embedded
          ? Lines{Source(where).string()}
          : Lines{ServerName(Source(where)), Format("localhost/%d:%s", FirebirdPort(), Source(where).string())};
  for (const std::string& own : owns) {
    ExpectFailure(Admin(url, {"create", own}),
                  Format("%s is the database that --database names, and create makes a new one", own));
  }
}

// The server writes a backup through its service manager on its side, and its gbak's failure is told as a local one's.
// A stop before the work begins, here while the runner asks a server that does not answer whether the name is free.
TEST(AStopBeforeTheWork, SaysThatItChangedNothing) {
  SilentServer silent;
  const std::string target = Format("127.0.0.1/%d:%s", silent.port, NewTempPath(".fdb").string());
  Process run(
      {{(host::ProgramFolder() / "hublodb").string(), "--database", UrlOf(Where::Embedded, Source(Where::Embedded)),
        "admin", "restore", WholeBackup(Where::Embedded), target},
       {"HUBLODB_CONNECT_TIMEOUT=60"}});
  while (silent.Callers() == 0) ASSERT_FALSE(run.Wait(std::chrono::milliseconds(20)));
  run.Signal(SIGINT);
  const auto outcome = run.Wait(std::chrono::seconds(20));
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->signal, SIGINT);
  EXPECT_THAT(outcome->err, HasSubstr("admin restore was stopped before it began, and changed nothing (SIGINT)"));
}

TEST(BackupThroughTheServiceManager, AFailureIsToldInALine) {
  const std::string url = UrlOf(Where::Server, Source(Where::Server));
  const fs::path unwritable = NewTempPath() / "backup.fbk";
  ExpectFailure(
      Admin(url, {"backup", unwritable, "--service-manager"}),
      Format("the backup failed, and what the server wrote of %s on its side, if anything, is left there: Backup: "
             "ERROR:cannot open backup file %s\n",
             unwritable.string(), unwritable.string()));
}

// The server goes on with a restore that its service manager runs after gbak has gone, and offers no way to stop it. A
// second stop ends the wait for the end, and the runner says what is so: the server still restores the database,
// which becomes whole.
TEST(RestoreThroughTheServiceManager, ASecondStopLeavesItToTheServerAndSaysSo) {
  const Stop stop{"restore", "restoring data for table F", SIGINT, Servico::ServiceManager};
  const fs::path made = NewTempPath(".fdb");
  Process run({Arguments(stop, Where::Server, made)});
  AwaitWords(run, &Process::Output, stop.after);
  run.Signal(SIGINT);
  AwaitWords(run, &Process::Errors, "waiting up to");
  run.Signal(SIGINT);
  const Outcome outcome = run.Wait();
  EXPECT_EQ(outcome.signal, SIGINT);
  // The restore may have ended in the moment between, and what it made been dropped.
  if (outcome.err.find(Format("what was made of %s is dropped", ServerName(made))) != std::string::npos) {
    EXPECT_FALSE(fs::exists(made));
    return;
  }
  EXPECT_THAT(outcome.err,
              HasSubstr(Format("the restore was stopped; %s is still being restored by its server, which offers no way "
                               "to stop that, and is left: drop it once the restore has ended (SIGINT)",
                               ServerName(made))));
  const host::DatabaseUrl restored = host::ParseUrl(UrlOf(Where::Server, made));
  for (const auto until = host::SteadyNow() + std::chrono::minutes(1);;) {
    try {
      host::Connect(restored);
      break;
    } catch (const host::DatabaseError& error) {
      ASSERT_TRUE(host::ShutDown(error) && host::SteadyNow() < until) << error.what();
    }
    host::Sleep(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(DifferencesFromSource(Where::Server, made), "");
  host::DropFirebird(restored);
}

// Another makes a database of the name between the runner's look and gbak's create, so that gbak fails as the name is
// taken: that database is another's, which the runner leaves as it is.
TEST(ANameTakenMeanwhile, IsLeftToWhoeverTookIt) {
  const std::string url = UrlOf(Where::Server, Source(Where::Server));
  const std::string gbak = host::ProgramFile("gbak.exe").string();
  const fs::path backup = WholeBackup(Where::Server);
  const fs::path taken = NewTempPath(".fdb");
  // Every gbak of a command makes it first, once.
  const StandIn another("gbak", Format("printf \"CREATE DATABASE '%s'; CREATE TABLE THEIRS (X INTEGER); COMMIT;\\n\" "
                                       "| isql-fb -q -user SYSDBA -password %s >/dev/null 2>&1\nexec %s \"$@\"",
                                       ServerName(taken), kPassword, gbak));
  const std::vector<Lines> kCommands = {
      {"restore", backup, taken}, {"restore", backup, taken, "--service-manager"}, {"create-empty", taken}};
  for (const Lines& command : kCommands) {
    SCOPED_TRACE(host::Join(command, " "));
    const Outcome outcome = Admin(url, command);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.err, HasSubstr(Format("what is at %s is not of this command's making, so it is left as it is",
                                              ServerName(taken))));
    // gbak's advice names a switch of its own; what it says is what hublodb offers.
    EXPECT_THAT(outcome.err, Not(HasSubstr("-REP")));
    const host::DatabaseUrl theirs = host::ParseUrl(UrlOf(Where::Server, taken));
    EXPECT_THAT(Render(host::Connect(theirs)->Query("SELECT COUNT(*) FROM THEIRS")), ElementsAre("0"));
    host::DropFirebird(theirs);
  }
}

TEST_P(WholeOrNone, ANewDatabaseBelongsToTheUserNamed) {
  const std::string owner = "DONA";
  if (where == Where::Server) {
    Succeeded(Admin(url, {"add-user", owner}, {"HUBLODB_NEW_PASSWORD=dela"}));
    host::Connect(host::ParseUrl(url))->Execute("GRANT CREATE DATABASE TO USER " + owner);
  }
  for (const char* command : {"create", "create-empty"}) {
    SCOPED_TRACE(command);
    const fs::path made = NewTempPath(".fdb");
    const std::string name =
        where == Where::Embedded || std::string_view(command) == "create-empty" ? made.string() : ServerName(made);
    ASSERT_EQ(Succeeded(Admin(url, {command, name, "--user", owner}, {"HUBLODB_NEW_PASSWORD=dela"})), "");
    EXPECT_THAT(Render(host::Connect(host::ParseUrl(UrlOf(where, made)))->Query("SELECT MON$OWNER FROM MON$DATABASE")),
                ElementsAre(owner));
  }
  if (where == Where::Server) Succeeded(Admin(url, {"delete-user", owner}));
}

// Bounds are kept by the thread that takes the stop signals, which only the runner starts; so each call runs in a
// process of its own that starts one.
TEST(ServiceManager, IsWaitedForWithinTheBoundsOfEveryConnection) {
  // Started anew rather than forked, as the client library's threads may hold what the new process would need.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const SilentServer silent;
  const TIBSecurityService nowhere(Format("127.0.0.1/%d", silent.port), {"SYSDBA", kPassword});
  const std::pair<const char*, std::function<void()>> kCalls[] = {
      {"users", [&] { nowhere.DisplayUsers(); }},
      {"add-user",
       [&] {
         nowhere.AddUser({"ANA", "um"});
       }},
      {"delete-user", [&] { nowhere.DeleteUser("ANA"); }},
  };
  for (const auto& [name, call] : kCalls) {
    SCOPED_TRACE(name);
    EXPECT_EXIT(
        {
          host::CatchStopSignals();
          setenv("HUBLODB_CONNECT_TIMEOUT", "1", 1);
          const auto start = std::chrono::steady_clock::now();
          std::cerr << ErrorOf(call);
          // Without the handlers at exit, which would remove the test's own temporary folder.
          _exit(std::chrono::steady_clock::now() - start < std::chrono::seconds(5) ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "^the server at 127.0.0.1 did not answer the connection within 1 seconds; HUBLODB_CONNECT_TIMEOUT sets how long "
        "to wait$");
  }
}

/// Passes the connections to the tests' Firebird server on until the server has sent `passed` chunks, and then holds
/// them open without passing another byte, as a server that hangs midway does. It runs in a process of its own, which
/// no bound of the process under test can cut.
class HoldingRelay {
 public:
  explicit HoldingRelay(int passed) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 4) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("the relay could not listen");
    }
    port = ntohs(address.sin_port);
    sockaddr_in server = address;
    server.sin_port = htons(static_cast<std::uint16_t>(FirebirdPort()));
    relay_ = fork();
    if (relay_ != 0) {
      close(listener);
      return;
    }
    // Only system calls from here on, as the process that forked may have had other threads. It holds none of that
    // process's files, such as the pipe that a death test reads to its end, and ends with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close_range(0, static_cast<unsigned>(listener) - 1, 0);
    close_range(static_cast<unsigned>(listener) + 1, ~0U, 0);
    const int client = accept(listener, nullptr, nullptr);
    const int upstream = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(upstream, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) _exit(2);
    pollfd ends[] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
    char bytes[65536];
    for (int chunks = 0; chunks < passed && poll(ends, 2, -1) > 0;) {
      for (int from = 0; from < 2; ++from) {
        if ((ends[from].revents & (POLLIN | POLLHUP)) == 0) continue;
        const ssize_t read = recv(ends[from].fd, bytes, sizeof bytes, 0);
        if (read <= 0 || send(ends[1 - from].fd, bytes, static_cast<std::size_t>(read), MSG_NOSIGNAL) != read) _exit(0);
        if (from == 1) ++chunks;
      }
    }
    for (;;) pause();
  }
  HoldingRelay(const HoldingRelay&) = delete;
  HoldingRelay& operator=(const HoldingRelay&) = delete;
  ~HoldingRelay() {
    kill(relay_, SIGKILL);
    waitpid(relay_, nullptr, 0);
  }

  int port = 0;

 private:
  pid_t relay_ = 0;
};

// A server that takes the service's connection and then stops answering, on a request or on the detach: each call ends
// within its bound, with the message that every connection gives.
TEST(ServiceManager, AServerThatStopsAnsweringMidwayIsGivenUpWithinTheBound) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The server's answers to the connection, the login and the attach.
  constexpr int kAttached = 4;
  const HoldingRelay relay(kAttached);
  const std::string server = Format("127.0.0.1/%d", relay.port);
  const TIBSecurityService held(server, {"SYSDBA", kPassword});
  const std::pair<const char*, std::function<void()>> kCalls[] = {
      {"users", [&] { held.DisplayUsers(); }},
      {"detach",
       [&] {
         host::ReachServiceManager(server, {"SYSDBA", kPassword});
       }},
  };
  for (const auto& [name, call] : kCalls) {
    SCOPED_TRACE(name);
    EXPECT_EXIT(
        {
          host::CatchStopSignals();
          setenv("HUBLODB_CONNECT_TIMEOUT", "1", 1);
          setenv("HUBLODB_REPLY_TIMEOUT", "1", 1);
          const auto start = std::chrono::steady_clock::now();
          std::cerr << ErrorOf(call);
          _exit(std::chrono::steady_clock::now() - start < std::chrono::seconds(5) ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "^the server at 127.0.0.1 did not answer a request within 1 seconds; HUBLODB_REPLY_TIMEOUT sets how long to "
        "wait$");
  }
}

// An answer that does not come: the line that was opened during the call is cut once the bound has passed, and one that
// was open before is left alone.
TEST(ServiceManager, AnAnswerThatDoesNotComeIsGivenUpWithinItsBound) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const SilentServer silent;
  const auto line = [&] {
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(silent.port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(2);
    return descriptor;
  };
  EXPECT_EXIT(
      {
        host::CatchStopSignals();
        const int before = line();
        const host::CutLinesAfter bound(std::chrono::milliseconds(200), "the listener to answer");
        char byte = 0;
        const bool cut = recv(line(), &byte, 1, 0) == 0 && bound.Expired();
        const bool kept = recv(before, &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN;
        _exit(cut && kept ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace hublo::test
