#include "tests/admin/admin_test.h"

namespace hublo::test {
namespace {

using PostgreSqlAdmin = DatabaseTest;
INSTANTIATE_TEST_SUITE_P(, PostgreSqlAdmin, testing::Values(TTipoCon::PostgreSQL), ServerName());

TEST_P(PostgreSqlAdmin, TellsVersionAndSessionsToWhoeverKnowsThePassword) {
  OpenEmpty();
  const std::string url = database->Url() + "?application_name=folha";
  EXPECT_THAT(Succeeded(Admin(url, {"version"})), testing::MatchesRegex("15\\.00[0-9]{2}\\.00\\.00\n"));
  EXPECT_THAT(Succeeded(Admin(url, {"sessions"})), HasSubstr("postgres em 127.0.0.1 no folha\n"));
  ExpectFailure(Admin(url, {"version"}, {"HUBLODB_PASSWORD=errada"}), "authentication failed");
}

TEST_P(PostgreSqlAdmin, CreatesOnAReadOnlyConnectionAndLeavesItSo) {
  OpenEmpty();
  session.emplace(host::ParseUrl(database->Url() + "?options=-c%20default_transaction_read_only%3Don"));
  const AdminPlugin plugin(GetParam());
  const std::string name = "Ação \"x\"; {y} 'z";
  const auto create = [&] { plugin.Get<TCriarDataBase>("CriarDataBase")(nDMConexao, name, "", ""); };
  create();
  EXPECT_THAT(Select("SELECT datname FROM pg_database"), Contains(name));
  EXPECT_THAT(ErrorOf(create), HasSubstr("already exists"));
  EXPECT_THAT(Select("SHOW default_transaction_read_only"), ElementsAre("on"));
}

TEST_P(PostgreSqlAdmin, RefusesADatabaseNameThatTheServerWouldCut) {
  OpenEmpty();
  const auto create = AdminPlugin(GetParam()).Get<TCriarDataBase>("CriarDataBase");
  const std::string longest = std::string(61, 'a') + "ç", tooLong = longest + "b";
  create(nDMConexao, longest, "", "");
  EXPECT_THAT(ErrorOf([&] { create(nDMConexao, tooLong, "", ""); }), HasSubstr("no database name over 63 bytes"));
  EXPECT_THAT(Select("SELECT datname FROM pg_database WHERE datname LIKE 'aaa%'"), ElementsAre(longest));
}

}  // namespace
}  // namespace hublo::test
