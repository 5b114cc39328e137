#include <atomic>
#include <thread>

#include "administration/WardelFireBird/blocos.h"
#include "framework/firebird.h"
#include "host/values/text.h"
#include "tests/admin/admin_test.h"
#include "tests/support/snapshot.h"

namespace hublo::test {
namespace {

using namespace std::string_literals;

std::string Url(const std::string& file, Texto user = "SYSDBA") {
  return Format("firebird://%s@127.0.0.1:%d%s", user, FirebirdPort(), file);
}

std::string OnServer(const std::string& file) {
  return Format("127.0.0.1/%d:%s", FirebirdPort(), file);
}

std::string AwkwardPath(const std::string& extension) {
  return NewTempPath(" d'água \"nova\".2024" + extension);
}

Lines Ask(const std::string& url, const std::string& sql) {
  return Render(host::Connect(host::ParseUrl(url))->Query(sql));
}

class FirebirdAdmin : public testing::TestWithParam<TTipoCon> {
 protected:
  FirebirdAdmin() {
    host::Session session(host::ParseUrl(url), host::IfMissing::Create);
    session.Execute("CREATE TABLE T (ID INTEGER PRIMARY KEY, NOME VARCHAR(20))");
    session.Execute("CREATE INDEX IXT ON T (NOME)");
    session.Execute("INSERT INTO T VALUES (1, 'ação')");
  }

  const std::string file = NewTempPath(".fdb");
  const std::string url = Url(file);
};
INSTANTIATE_TEST_SUITE_P(, FirebirdAdmin, testing::Values(TTipoCon::Firebird), ServerName());

TEST_P(FirebirdAdmin, RestoresWhatItBackedUpWithAndWithoutTheServiceManager) {
  for (const char* option : {"--progress", "--service-manager"}) {
    SCOPED_TRACE(option);
    const std::string backup = AwkwardPath(".fbk"), copy = AwkwardPath(".fdb"), lost = NewTempPath(".fdb");
    Succeeded(Admin(url, {"backup", backup, option}));
    EXPECT_TRUE(std::filesystem::exists(backup));
    Succeeded(Admin(url, {"restore", backup, copy, option}));
    Succeeded(Admin(Url(lost), {"restore", backup, option}));
    for (const auto& restored : {copy, lost}) EXPECT_THAT(Ask(Url(restored), "SELECT * FROM T"), ElementsAre("1|ação"));
    ExpectFailure(Admin(url, {"restore", backup, copy, option}), "already exists");
    ExpectFailure(Admin(Url(copy + "2"), {"restore", backup, option}, {"HUBLODB_PASSWORD=errada"}), "Restore: ");
  }
}

TEST_P(FirebirdAdmin, RestoresTheEmbeddedSampleUnchanged) {
  const auto sample = Database::Sample(GetParam(), BuiltChain().Newest());
  const Database copy(GetParam());
  const std::string backup = NewTempPath(".fbk");
  Succeeded(Admin(sample->Url(), {"backup", backup}));
  Succeeded(Admin(sample->Url(), {"restore", backup, copy.name}));
  host::Session before(sample->Connect(), GetParam()), after(copy.Connect(), GetParam());
  EXPECT_EQ(Differences(TakeSnapshot(before), TakeSnapshot(after)), "");
}

TEST_P(FirebirdAdmin, TheEmptyCopyHasTheStructureAndNoRows) {
  const std::string base = AwkwardPath("");
  Succeeded(Admin(url, {"create-empty", base + ".fdb", "--deactivate-indexes"}));
  EXPECT_FALSE(std::filesystem::exists(base + ".fbk"));
  EXPECT_THAT(Ask(Url(base + ".fdb"),
                  "SELECT (SELECT COUNT(*) FROM T), RDB$INDEX_INACTIVE FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IXT'"),
              ElementsAre("0|1"));
}

TEST_P(FirebirdAdmin, AUserIsAddedChangedAndDropped) {
  const auto logIn = [&](const std::string& password) {
    return Admin(Url(file, "ana"), {"version"}, {"HUBLODB_PASSWORD=" + password}).exitCode == 0;
  };
  Succeeded(Admin(url, {"add-user", "ana", "--first-name", "Ana Lúcia", "--last-name", "D'Ávila"}, {}, "um a'b\"\n"));
  EXPECT_THAT(Succeeded(Admin(url, {"users"})), HasSubstr("ANA;Ana Lúcia;;D'Ávila\n"));
  EXPECT_TRUE(logIn("um a'b\""));
  EXPECT_EQ(Admin(url, {"add-user", "ana"}, {}, "outra\n").exitCode, 1);
  ExpectFailure(Admin(url, {"modify-user", "ana"}, {}, "-admin\n"), "begins with");

  Succeeded(Admin(url, {"modify-user", "ana", "--first-name", "", "--middle-name", "de", "--last-name", "D'Ávila"},
                  {"HUBLODB_NEW_PASSWORD=dois"}));
  EXPECT_THAT(Succeeded(Admin(url, {"users"})), HasSubstr("ANA;;de;D'Ávila\n"));
  EXPECT_TRUE(logIn("dois"));

  Succeeded(Admin(url, {"delete-user", "ana"}));
  EXPECT_FALSE(logIn("dois"));
  ExpectFailure(Admin(url, {"delete-user", "ana"}), "not found");

  // An identifier is put in capitals at login, and any other name is taken as written, so it is written in capitals.
  for (const char* name : {"_a$1", "$b", "O'BRIEN-2.X;Y", "1AB"}) {
    SCOPED_TRACE(name);
    Succeeded(Admin(url, {"add-user", name}, {"HUBLODB_NEW_PASSWORD=um"}));
    EXPECT_EQ(Admin(Url(file, name), {"version"}, {"HUBLODB_PASSWORD=um"}).exitCode, 0);
    Succeeded(Admin(url, {"delete-user", name}));
  }
}

TEST_P(FirebirdAdmin, ANameLeftOutOfAModifyKeepsItsValue) {
  Succeeded(Admin(url, {"add-user", "kept", "--first-name", "F", "--middle-name", "M", "--last-name", "L"},
                  {"HUBLODB_NEW_PASSWORD=um"}));
  const std::pair<Lines, std::string> kSteps[] = {
      {{}, "KEPT;F;M;L"},
      {{"--last-name", "X"}, "KEPT;F;M;X"},
      {{"--first-name", ""}, "KEPT;;M;X"},
  };
  for (const auto& [options, stored] : kSteps) {
    Lines arguments = {"modify-user", "kept"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    Succeeded(Admin(url, arguments, {"HUBLODB_NEW_PASSWORD=dois"}));
    EXPECT_THAT(Succeeded(Admin(url, {"users"})), HasSubstr("\n" + stored + "\n")) << testing::PrintToString(options);
  }
  EXPECT_EQ(Admin(Url(file, "kept"), {"version"}, {"HUBLODB_PASSWORD=dois"}).exitCode, 0);
  Succeeded(Admin(url, {"delete-user", "kept"}));
}

/// What a refused request must leave as it was.
struct Traces {
  std::string users;
  std::map<std::filesystem::path, std::string> files;

  bool operator==(const Traces&) const = default;
};

TEST_P(FirebirdAdmin, AHostileNameOrValueActsOnNothingElse) {
  const std::filesystem::path work = NewTempPath(), temporary = NewTempPath();
  for (const auto& folder : {work, temporary}) std::filesystem::create_directory(folder);
  const std::string kept = work / "kept", existing = work / "existing";
  Succeeded(Admin(url, {"create-empty", existing + ".fdb"}));
  WriteFile(kept + ".fbk", "a backup of the user's");
  WriteFile(existing + ".fbk", "another");
  Succeeded(Admin(url, {"add-user", "victim", "--first-name", "Vítima"}, {"HUBLODB_NEW_PASSWORD=v1"}));

  // The server's users, the files where hublodb runs and where it keeps its temporary ones, and any that the server
  // makes in its own working folder for a backup without a name.
  const auto traces = [&] {
    Traces now{Succeeded(Admin(url, {"users"})), {}};
    for (const auto& folder : {work, temporary}) {
      for (const auto& file : host::FilesIn(folder)) {
        now.files[file] = file.extension() == ".fdb" ? "a database" : ReadFile(file);
      }
    }
    if (std::filesystem::exists(".fbk")) now.files[".fbk"] = "";
    return now;
  };

  struct Case {
    Lines arguments;
    /// None for a request that is carried out.
    std::string complaint;
    Lines environment = {"HUBLODB_NEW_PASSWORD=novo"};
    /// What a request that is carried out adds to the folder where it runs.
    Lines added = {};
    /// A request that the runner refuses before the plug-in is a usage error.
    bool usage = false;
  };
  const char* const kNotKept = "Firebird keeps no user named";
  const char* const kNoPassword = "the new password is empty";
  const Case kCases[] = {
      // The server would cut these at the blank, or take the quotes away, and act on the account so named.
      {{"add-user", "o brien"}, kNotKept},
      {{"add-user", " -admin yes"}, kNotKept},
      {{"add-user", "victim "}, kNotKept},
      {{"add-user", "\"victim\"x"}, kNotKept},
      {{"modify-user", "victim x"}, kNotKept},
      {{"delete-user", "victim x"}, kNotKept},
      {{"delete-user", "\"victim\"x"}, kNotKept},
      // Nobody could log in as what the server would make of these.
      {{"add-user", "tab\tname"}, kNotKept},
      {{"add-user", "conceição"}, kNotKept},
      // The server stores these in capitals, but takes them as written at login.
      {{"add-user", "o'brien"}, kNotKept},
      {{"add-user", "a-b"}, kNotKept},
      {{"add-user", "a.b"}, kNotKept},
      {{"add-user", "a@b"}, kNotKept},
      {{"add-user", "a;b"}, kNotKept},
      {{"add-user", "1ab"}, kNotKept},
      {{"add-user", std::string(32, 'x')}, kNotKept},
      // An empty text is a missing one.
      {.arguments = {"add-user", ""}, .complaint = "must not be empty", .usage = true},
      {.arguments = {"modify-user", ""}, .complaint = "must not be empty", .usage = true},
      {.arguments = {"delete-user", ""}, .complaint = "must not be empty", .usage = true},
      {.arguments = {"create-empty", ""}, .complaint = "must not be empty", .usage = true},
      // Nor is an empty password, which for an owner the plug-in would replace by the login's.
      {.arguments = {"add-user", "nopassword"},
       .complaint = kNoPassword,
       .environment = {"HUBLODB_NEW_PASSWORD="},
       .usage = true},
      {.arguments = {"modify-user", "victim"},
       .complaint = kNoPassword,
       .environment = {"HUBLODB_NEW_PASSWORD="},
       .usage = true},
      {.arguments = {"create", work / "owned.fdb", "--user", "victim"},
       .complaint = kNoPassword,
       .environment = {"HUBLODB_NEW_PASSWORD="},
       .usage = true},
      {.arguments = {"create-empty", work / "owned.fdb", "--user", "victim"},
       .complaint = kNoPassword,
       .environment = {"HUBLODB_NEW_PASSWORD="},
       .usage = true},
      // A backup of the user's that has the new database's name is left alone, also when the copy fails.
      {{"create-empty", existing + ".fdb"}, "already exists"},
      {{"create-empty", kept + ".fdb"}, "", {}, {"kept.fdb"}},
      // gbak would take this name for its standard output.
      {{"backup", "stdout", "--progress"}, "", {}, {"stdout"}},
      // Last, as it would lock everybody out.
      {{"modify-user", "SYSDBA x"}, kNotKept},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(testing::PrintToString(row.arguments));
    const Traces before = traces();
    Lines environment = row.environment;
    environment.push_back("TMPDIR=" + temporary.string());
    const Outcome outcome = Admin(url, row.arguments, environment, "", work);
    if (row.complaint.empty()) {
      Succeeded(outcome);
    } else if (row.usage) {
      ExpectUsageError(outcome, row.complaint);
    } else {
      ExpectFailure(outcome, row.complaint);
    }
    Traces after = traces();
    for (const std::string& file : row.added) EXPECT_EQ(after.files.erase(work / file), 1U) << file;
    EXPECT_EQ(after, before);
  }

  Succeeded(Admin(url, {"restore", work / "stdout", work / "copy.fdb"}));
  EXPECT_THAT(Ask(Url(work / "copy.fdb"), "SELECT * FROM T"), ElementsAre("1|ação"));
  EXPECT_THAT(Ask(Url(kept + ".fdb"), "SELECT COUNT(*) FROM T"), ElementsAre("0"));
  EXPECT_THAT(Succeeded(Admin(url, {"users"})), HasSubstr("\nVICTIM;Vítima;;\n"));
  EXPECT_EQ(Admin(Url(file, "victim"), {"version"}, {"HUBLODB_PASSWORD=v1"}).exitCode, 0);
}

TEST_P(FirebirdAdmin, NoProcessListShowsThePasswordDuringBackups) {
  constexpr int kBackups = 10;
  std::vector<std::filesystem::path> files(kBackups);
  std::ranges::generate(files, [] { return NewTempPath(".fbk"); });
  std::vector<int> exitCodes;
  std::atomic<bool> done = false;
  std::thread backups([&] {
    for (const auto& backup : files) exitCodes.push_back(Admin(url, {"backup", backup}).exitCode);
    done = true;
  });
  // Only the tools of this process name its own folder, and others may use the same password.
  Lines shown;
  while (!done) {
    for (const auto& process : host::FilesIn("/proc")) {
      const std::string line = ReadFile(process / "cmdline");
      if (line.find(TempFolder().string()) != std::string::npos && line.find(kPassword) != std::string::npos) {
        shown.push_back(host::ReplaceAll(line, std::string(1, '\0'), " "));
      }
    }
  }
  backups.join();
  EXPECT_THAT(exitCodes, testing::Each(0));
  EXPECT_THAT(shown, testing::IsEmpty());
}

TEST_P(FirebirdAdmin, TellsVersionSessionsAndDatabases) {
  EXPECT_THAT(Succeeded(Admin(url, {"version"})), testing::MatchesRegex("3\\.0\\.[0-9]+ ODS 12\\.0\n"));
  EXPECT_THAT(Succeeded(Admin(url, {"sessions"})), testing::ContainsRegex("SYSDBA em 127.0.0.1.* no .*hublodb\n"));
  EXPECT_THAT(Succeeded(Admin(url, {"databases"})), HasSubstr("Databases: 1\n" + file + "\n"));

  host::Session session(host::ParseUrl(url));
  session.url.password = "errada";
  Lines names;
  std::int32_t count = 0;
  EXPECT_THAT(ErrorOf([&] {
                AdminPlugin(GetParam()).Get<TPegarDataBases>("PegarDataBases")(nDMConexao, &names, count, count);
              }),
              testing::ContainsRegex(" sqlcode:-[0-9]+ IBErrorCode:3355"));
}

TEST_P(FirebirdAdmin, ANewDatabaseCanCallItsFunctionsAndIsNeverOverwritten) {
  const std::string created = AwkwardPath(".fdb"), other = AwkwardPath(".txt"), log = NewTempPath(".log");
  Succeeded(Admin(url, {"create", OnServer(created)}));
  // A database under the name is refused before anything is made.
  ExpectFailure(Admin(url, {"create", OnServer(created)}),
                Format("%s already exists, and hublodb never writes over a database", OnServer(created)));
  // Another file is the server's to refuse, which the plug-in shows and logs.
  WriteFile(other, "kept");
  const Outcome again = Admin(url, {"create", OnServer(other)}, {"HUBLODB_LOG=" + log});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_THAT(again.err, testing::StartsWith(OnServer(other) + "\r\n"));
  EXPECT_THAT(ReadFile(log), HasSubstr("[-1] CriarDataBase: " + OnServer(other)));
  EXPECT_EQ(ReadFile(other), "kept");

  EXPECT_THAT(Ask(Url(created),
                  "SELECT COUNT(*), (SELECT COUNT(*) FROM RDB$EXCEPTIONS), INVL(NULL, 7), SUBSTRLEN('abcde', 2, 3),"
                  " CAST(ADD_MONTHS(DATE '2021-01-15', 2) AS DATE), IIF(SRAND() BETWEEN 0 AND 1, 1, 0)"
                  " FROM RDB$FUNCTIONS WHERE RDB$MODULE_NAME IN ('fbudf', 'ib_udf')"),
              ElementsAre("38|1|7|bcd|2021-03-15|1"));
}

TEST_P(FirebirdAdmin, TheThirdScriptRunsUpToTheStatementThatIsRejected) {
  const std::string created = NewTempPath(".fdb");
  const host::Session session(host::ParseUrl(url));
  const AdminPlugin plugin(GetParam(), runner::PluginFolder().parent_path() / "test_plugins");
  plugin.Get<TCriarDataBase>("CriarDataBase")(nDMConexao, OnServer(created), "", "");
  EXPECT_THAT(Ask(Url(created), "SELECT RDB$MESSAGE, CAST(F_PI() AS INTEGER), STRLEN('ab') FROM RDB$EXCEPTIONS"),
              ElementsAre("it's; /* kept */|3|2"));
}

// Without gbak, the checks of its version against the client library's would each say something else.
TEST_P(FirebirdAdmin, AMissingGbakIsToldOnce) {
  const std::string backup = NewTempPath(".fbk");
  for (const Lines& command : {Lines{"backup", backup}, Lines{"restore", backup, NewTempPath(".fdb")},
                               Lines{"create-empty", NewTempPath(".fdb")}}) {
    ExpectFailure(Admin(url, command, {"PATH=" + NewTempPath().string()}), "gbak is not on PATH");
  }
}

TEST(Gbak, GetsNoSwitchFromANameNorALoginOnItsCommandLineAndItsSilentFailureIsReported) {
  const StandIn gbak("gbak", "echo \"$ISC_USER $ISC_PASSWORD\" > \"$0.login\"; exit 4 # LI-V2.5.9.1 Firebird 2.5");
  const Outcome outcome = Admin("firebird:-novo.fdb", {"restore", "./b", "--service-manager", "--deactivate-indexes"});
  // The database is made in a folder beside its name, which it takes once whole; that folder is named from the root.
  EXPECT_THAT(gbak.Arguments(),
              testing::MatchesRegex(
                  "-c\\|-z\\|-V\\|-I\\|\\./b\\|/.*/\\.-novo\\.fdb\\.hublodb-.{6}/-novo\\.fdb\\|-PAGE_SIZE\\|8192\\|"));
  EXPECT_EQ(gbak.Written(".login"), Format("SYSDBA %s\n", kPassword));
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_THAT(outcome.err, testing::ContainsRegex("fbclient.dll é 3.0.*esperava-se 2.5.9.1.*Restore: Error cod: 4"));
}

// The embedded engine keeps its lock files open, and a tool that had them too would hold them for as long as it ran.
TEST(Gbak, GetsNoOpenFileOfTheRunners) {
  const StandIn gbak("gbak", R"(ls -l /proc/$$/fd > "$0.descriptors")");
  const auto database = Database::Empty(TTipoCon::Firebird);
  Admin(database->Url(), {"backup", NewTempPath(".fbk")});
  EXPECT_THAT(gbak.Written(".descriptors"), HasSubstr("/dev/null"));
  EXPECT_THAT(gbak.Written(".descriptors"), Not(HasSubstr("fb_init")));
}

TEST(SecurityService, RefusesANameBeforeItReachesTheServer) {
  // Nothing listens on port 1, so only a refusal that comes first is told.
  const TIBSecurityService nowhere("127.0.0.1/1", {"SYSDBA", kPassword});
  EXPECT_THAT(ErrorOf([&] { nowhere.DeleteUser("o'brien"); }), HasSubstr("Firebird keeps no user named"));
  EXPECT_THAT(ErrorOf([&] { nowhere.DisplayUser("a b"); }), HasSubstr("Firebird keeps no user named"));
}

TEST(ServiceBlocks, NothingIsCutOrReadPastTheEnd) {
  EXPECT_EQ(MontarSpb({"Database=x", "USER_NAME=a", "", "isc_spb_Password=b=c"}), "\2\2\34\1a\35\3b=c");
  EXPECT_EQ(ErrorOf([] { MontarSpb({"ISC_SPB_DBNAME=x"}); }), "SPB Constant Unknown");
  EXPECT_THAT(ErrorOf([] { MontarSpb({"password=" + std::string(256, 'x')}); }), HasSubstr("over 255 bytes"));

  for (const std::string& end : {""s, "\2"s, "j\5"s, "j\5\0ab"s, "j\xFF\xFFz\x7F"s}) {
    Lines names;
    std::int32_t attachments = 0, databases = 0;
    const std::string answer = "2\5\3\0\0\0\6\2\0\0\0j\1\0a"s + end;
    EXPECT_EQ(ErrorOf([&] { LerBancos(answer, isc_vax_integer, names, attachments, databases); }),
              "Unexpected Output buffer value");
    EXPECT_THAT(names, ElementsAre("a"));
    EXPECT_EQ(attachments, 3);
  }
}

}  // namespace
}  // namespace hublo::test
