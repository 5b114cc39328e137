#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release23_2_0 = DatabaseTest;

TEST_P(Release23_2_0, ASecondRunKeepsWhatUsersEntered) {
  constexpr std::string_view kBlocks =
      "SELECT DISTINCT CODIGOEMPRESA, BLOQUEIOESOCIAL FROM ESOCIALCFG WHERE CODIGOEMPRESA < 3 ORDER BY 1";
  OpenBefore("23.2.0");
  CriarTabela(*conv, "IMPXMLHISTORICOCONTR", {{"SEQ", ftInteger}}, "SEQ");
  Exec("INSERT INTO IMPXMLHISTORICOCONTR VALUES (1)");

  // Company 1 has such an event too, but in its second establishment.
  RunStep("23.2.0");
  EXPECT_THAT(Select(kBlocks), ElementsAre("1|1", "2|2"));

  Exec("UPDATE ESOCIALCFG SET BLOQUEIOESOCIAL = '0' WHERE CODIGOEMPRESA = 2");
  Exec("INSERT INTO IMPXMLHISTORICOCONTR (CODIGOEMPRESA, SEQ) VALUES (1, 2)");
  RunStep("23.2.0");
  EXPECT_THAT(Select(kBlocks), ElementsAre("1|1", "2|0"));
  EXPECT_THAT(Select("SELECT SEQ FROM IMPXMLHISTORICOCONTR"), ElementsAre("2"));
  EXPECT_EQ(std::ranges::count(messages, "Recriando trigger ECFLCTOPARTEBSEMREFLEXOBU..."), OnFirebird() ? 0 : 1);
}

using Release23_2_0Triggers = DatabaseTest;

TEST_P(Release23_2_0Triggers, BalancesFollowTheirEntries) {
  OpenBefore("23.2.0");
  RunStep("23.2.0");

  // Each balance is account, credit and debit.
  const std::pair<const char*, Lines> kCases[] = {
      {"INSERT INTO ECFLCTOPARTEBSEMREFLEXO VALUES (2, 'I', 1, DATE '2022-12-31', 8, 'CR', 100)", {"1|100.00|0.00"}},
      {"INSERT INTO ECFLCTOPARTEBSEMREFLEXO VALUES (2, 'I', 1, DATE '2022-12-31', 9, 'DB', 30)", {"1|100.00|30.00"}},
      {"UPDATE ECFLCTOPARTEBSEMREFLEXO SET VALORLCTO = 70 WHERE SEQ = 8", {"1|70.00|30.00"}},
      {"UPDATE ECFLCTOPARTEBSEMREFLEXO SET CODIGOCONTAB = 2 WHERE SEQ = 8", {"1|0.00|30.00", "2|70.00|0.00"}},
      {"DELETE FROM ECFLCTOPARTEBSEMREFLEXO WHERE SEQ = 9", {"2|70.00|0.00"}},
  };
  for (const auto& [statement, balances] : kCases) {
    Exec(statement);
    EXPECT_EQ(
        Select(
            "SELECT CODIGOCONTAB, VLRCREDPARTEB, VLRDEBPARTEB FROM ECFMOVCONTAPARTEB WHERE DATASALDO = DATE '2022-12-31' ORDER BY 1"),
        balances)
        << statement;
  }
}

INSTANTIATE_TEST_SUITE_P(, Release23_2_0Triggers, testing::Values(TTipoCon::PostgreSQL), ServerName());

INSTANTIATE_TEST_SUITE_P(, Release23_2_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
