#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

#include "host/platform/clock.h"
#include "sample/sample.h"
#include "tests/admin/admin_test.h"
#include "tests/support/snapshot.h"

namespace hublo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

/// A program started as from a shell that allows core files, with its output in a pipe and its errors dropped.
class Started {
 public:
  Started(Lines command, const fs::path& folder) {
    command.insert(command.begin(), "/usr/bin/env");
    std::vector<char*> argv(command.size() + 1);
    std::ranges::transform(command, argv.begin(), [](std::string& word) { return word.data(); });
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw Erro("cannot make a pipe");
    id_ = fork();
    if (id_ < 0) throw Erro("cannot start a process");
    if (id_ == 0) {
      const rlimit unlimited{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
      setrlimit(RLIMIT_CORE, &unlimited);
      dup2(ends[1], STDOUT_FILENO);
      dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
      close(ends[0]);
      if (chdir(folder.c_str()) == 0) execv(argv[0], argv.data());
      _exit(127);
    }
    close(ends[1]);
    output_ = ends[0];
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;
  ~Started() {
    CloseOutput();
    if (id_ != 0) {
      Send(SIGKILL);
      Ended();
    }
  }

  std::string Line() const {
    std::string line;
    for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) line += c;
    return line;
  }
  void CloseOutput() {
    if (output_ >= 0) close(std::exchange(output_, -1));
  }
  void Send(int signal) const { kill(id_, signal); }
  /// As waitpid gives it.
  int Ended() {
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return status;
  }

 private:
  pid_t id_;
  int output_ = -1;
};

/// Each of the runner's secrets. A tool is to get only what it needs of them.
const Lines kSecrets = {"HUBLODB_PASSWORD=segredo", "HUBLODB_NEW_PASSWORD=novo", "PGPASSWORD=pg", "ISC_PASSWORD=isc"};

/// What imp read from its parameter file and found in its environment. It ends once the runner has gone.
constexpr const char* kImp = R"(cat "${1#PARFILE=}" > "$0.logon"; env > "$0.environment"; echo one; sleep 0.1
echo two; while kill -0 $PPID 2>/dev/null; do sleep 0.05; done)";

/// A restore on Oracle, which logs in only through imp, with `folder` for the temporary files and the working one.
Started Restoring(const fs::path& folder) {
  fs::create_directory(folder);
  Lines command = kSecrets;
  command.insert(command.end(), {"TMPDIR=" + folder.string(), host::ProgramFolder() / "hublodb", "--database",
                                 "oracle:DSN=x;DBQ=ORCL;UID=hublo", "admin", "restore", "b.dmp", "--progress"});
  return {command, folder};
}

TEST(ToolLogon, NothingOfItOutlivesTheRunnerHoweverThatEnds) {
  const StandIn imp("imp", kImp);
  // SIGPIPE as `| head -1` sends it, when the first line has been read.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    const fs::path folder = NewTempPath();
    Started runner = Restoring(folder);
    ASSERT_EQ(runner.Line(), "one");
    if (signal == SIGPIPE) {
      runner.CloseOutput();
    } else {
      runner.Send(signal);
    }
    runner.Ended();
    EXPECT_EQ(imp.Written(".logon"), "USERID=hublo/segredo@ORCL\n");
    EXPECT_THAT(host::FilesIn(folder), IsEmpty());
  }
  EXPECT_THAT(imp.Written(".environment"), Not(HasSubstr("PASSWORD")));
}

// create-empty's metadata-only copy, made in the temporary folder, while gbak writes it.
TEST(TemporaryCopy, IsRemovedHoweverTheRunnerIsStopped) {
  const StandIn gbak("gbak", R"(while kill -0 $PPID 2>/dev/null; do sleep 0.05; done)");
  const auto database = Database::Empty(TTipoCon::Firebird);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const fs::path folder = NewTempPath();
    fs::create_directory(folder);
    Started runner({"TMPDIR=" + folder.string(), host::ProgramFolder() / "hublodb", "--database", database->Url(),
                    "admin", "create-empty", NewTempPath(".fdb")},
                   folder);
    while (host::FilesIn(folder).empty()) host::Sleep(std::chrono::milliseconds(10));
    // In a folder of its own, which nobody else may enter to put another file in its place.
    const fs::path own = host::FilesIn(folder).front();
    EXPECT_TRUE(fs::is_directory(own));
    EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
    runner.Send(signal);
    runner.Ended();
    EXPECT_THAT(host::FilesIn(folder), IsEmpty());
  }
}

/// A folder in which the runner is to make a private folder: the temporary folder, for create-empty's metadata backup
/// and status's copy, and that of a backup's target.
struct Parent {
  const char* what;
  fs::perms mode;
  enum class Owner { ThisUser, Other } owner;
  enum class Holder { Safe, OpenToAll } holder;
  /// What the refusal says of it; empty where the runner works there.
  std::string_view fault;
};

const Parent kParents[] = {
    {"open to all", fs::perms::all, Parent::Owner::ThisUser, Parent::Holder::Safe,
     "may be written by other users and is not sticky"},
    {"open to all, sticky", fs::perms::all | fs::perms::sticky_bit, Parent::Owner::ThisUser, Parent::Holder::Safe, ""},
    {"this user's alone", fs::perms::owner_all, Parent::Owner::ThisUser, Parent::Holder::Safe, ""},
    {"in one open to all", fs::perms::owner_all, Parent::Owner::ThisUser, Parent::Holder::OpenToAll,
     "which may be written by other users and is not sticky"},
    {"another user's", fs::perms::owner_all, Parent::Owner::Other, Parent::Holder::Safe, "is another user's"},
};

/// A user other than the one that runs the tests.
constexpr const char* kOtherUser = "hublo-operador";

// Once gbak has written in the runner's private folder, another user renames it aside and puts a folder of their own,
// holding a backup of theirs, under its name: create-empty would restore their database, and a backup would take the
// name with their file. Where they could, the runner refuses before it makes anything; elsewhere their rename fails.
TEST(PrivateFolders, AreMadeOnlyWhereNoOtherUserCanSwapThem) {
  if (geteuid() != 0) GTEST_SKIP() << "the tests act as another user only as the superuser";
  if (test::Run({{"id", kOtherUser}}).exitCode != 0) test::RunOrThrow({{"useradd", "--create-home", kOtherUser}});
  const auto source = Database::Empty(TTipoCon::Firebird);
  const fs::path theirs = NewTempPath(".fbk");
  {
    const auto other = Database::Empty(TTipoCon::Firebird);
    {
      host::Session session(host::ParseUrl(other->Url()));
      session.Execute("CREATE TABLE INTRUSO (SEGREDO VARCHAR(20))");
      session.Commit();
    }
    Succeeded(Admin(other->Url(), {"backup", theirs}));
    fs::permissions(theirs, fs::perms::others_read, fs::perm_options::add);
  }
  const auto readOnly = Database::Sample(TTipoCon::Firebird, runner::Release(sample::kRelease));
  fs::permissions(readOnly->name, fs::perms::owner_read);

  for (const Parent& row : kParents) {
    SCOPED_TRACE(row.what);
    const fs::path holder = NewTempPath();
    fs::create_directory(holder);
    if (row.holder == Parent::Holder::OpenToAll) fs::permissions(holder, fs::perms::all);
    const fs::path parent = holder / "pasta";
    fs::create_directory(parent);
    fs::permissions(parent, row.mode);
    if (row.owner == Parent::Owner::Other) test::RunOrThrow({{"chown", kOtherUser, parent}});
    const StandIn gbak("gbak", Format(R"(PATH=${PATH#*:} gbak "$@"; ended=$?
for word; do case "$word" in %s/*/*) made=$word;; esac; done
if [ "$1" = -b ] && [ -n "$made" ]; then
  runuser -u %s -- sh -c 'mv "${1%%/*}" "${1%%/*}.aside" && mkdir "${1%%/*}" && cp "$2" "$1"' - "$made" %s 2>/dev/null
fi
exit $ended)",
                                      parent.string(), kOtherUser, theirs.string()));
    const std::string tmpdir = "TMPDIR=" + parent.string();
    const fs::path empty = NewTempPath();
    fs::create_directory(empty);
    const Outcome outcomes[] = {
        Admin(source->Url(), {"create-empty", empty / "novo.fdb"}, {tmpdir}),
        Admin(source->Url(), {"backup", parent / "copia.fbk"}),
        Hublodb({{"--database", readOnly->Url(), "status"}, {tmpdir}}),
    };
    if (!row.fault.empty()) {
      for (const Outcome& outcome : outcomes) ExpectFailure(outcome, std::string(row.fault));
      EXPECT_THAT(outcomes[0].err, HasSubstr("set TMPDIR to a folder of your own"));
      EXPECT_THAT(outcomes[1].err, HasSubstr("give a name in a folder of your own"));
      EXPECT_THAT(host::FilesIn(empty), IsEmpty());
      EXPECT_THAT(host::FilesIn(parent), IsEmpty());
      continue;
    }
    for (const Outcome& outcome : outcomes) EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    const auto made = host::Connect(host::ParseUrl("firebird:" + (empty / "novo.fdb").string()));
    EXPECT_THAT(Render(made->Query("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'INTRUSO'")),
                ElementsAre("0"));
    EXPECT_NE(ReadFile(parent / "copia.fbk"), ReadFile(theirs));
    EXPECT_THAT(host::FilesIn(parent), ElementsAre(parent / "copia.fbk"));
  }
  fs::permissions(readOnly->name, fs::perms::owner_write, fs::perm_options::add);
}

TEST(Gbak, GetsTheLoginsPasswordAndNoOtherSecret) {
  const StandIn gbak("gbak", R"(env | grep PASSWORD > "$0.environment")");
  // Without HUBLODB_PASSWORD, the login's is the client library's own setting.
  for (const auto& [setting, handed] : {std::pair("segredo", "segredo"), std::pair("", "isc")}) {
    Lines environment = kSecrets;
    environment.push_back("HUBLODB_PASSWORD="s + setting);
    Admin("firebird:" + NewTempPath(".fdb").string(), {"restore", "b.fbk"}, environment);
    EXPECT_EQ(gbak.Written(".environment"), "ISC_PASSWORD="s + handed + "\n");
  }
}

TEST(Runner, LeavesNoCoreFileThoughTheSystemWritesThem) {
  const fs::path folder = NewTempPath();
  fs::create_directory(folder);
  Started sleeper({"/bin/sh", "-c", "echo up; exec sleep 10"}, folder);
  sleeper.Line();
  sleeper.Send(SIGQUIT);
  if (!WCOREDUMP(sleeper.Ended())) GTEST_SKIP() << "this system writes no core files";

  const StandIn imp("imp", kImp);
  for (const int signal : {SIGQUIT, SIGSEGV}) {
    SCOPED_TRACE(strsignal(signal));
    const fs::path working = NewTempPath();
    Started runner = Restoring(working);
    ASSERT_EQ(runner.Line(), "one");
    runner.Send(signal);
    EXPECT_FALSE(WCOREDUMP(runner.Ended()));
    EXPECT_THAT(host::FilesIn(working), IsEmpty());
  }
}

}  // namespace
}  // namespace hublo::test
