#include "administration/WardelFireBird/blocos.h"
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
  EXPECT_TRUE(std::filesystem::exists(base + ".fbk"));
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

  Succeeded(Admin(url, {"modify-user", "ana", "--middle-name", "de"}, {"HUBLODB_NEW_PASSWORD=dois"}));
  EXPECT_THAT(Succeeded(Admin(url, {"users"})), HasSubstr("ANA;Ana Lúcia;de;D'Ávila\n"));
  EXPECT_TRUE(logIn("dois"));

  Succeeded(Admin(url, {"delete-user", "ana"}));
  EXPECT_FALSE(logIn("dois"));
  ExpectFailure(Admin(url, {"delete-user", "ana"}), "not found");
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
  const std::string created = AwkwardPath(".fdb"), log = NewTempPath(".log");
  Succeeded(Admin(url, {"create", OnServer(created)}));
  const Outcome again = Admin(url, {"create", OnServer(created)}, {"HUBLODB_LOG=" + log});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_THAT(again.err, testing::StartsWith(OnServer(created) + "\r\n"));
  EXPECT_THAT(ReadFile(log), HasSubstr("[-1] CriarDataBase: " + OnServer(created)));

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

TEST(Gbak, GetsNoSwitchFromANameNorALoginOnItsCommandLineAndItsSilentFailureIsReported) {
  const StandIn gbak("gbak", "echo \"$ISC_USER $ISC_PASSWORD\" > \"$0.login\"; exit 4 # LI-V2.5.9.1 Firebird 2.5");
  const Outcome outcome = Admin("firebird:-novo.fdb", {"restore", "./b", "--service-manager", "--deactivate-indexes"});
  EXPECT_EQ(gbak.Arguments(), "-c|-z|-V|-I|./b|./-novo.fdb|-PAGE_SIZE|8192|");
  EXPECT_EQ(gbak.Written(".login"), Format("SYSDBA %s\n", kPassword));
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_THAT(outcome.err, testing::ContainsRegex("fbclient.dll é 3.0.*esperava-se 2.5.9.1.*Restore: Error cod: 4"));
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
