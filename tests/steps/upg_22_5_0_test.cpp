#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_5_0 = DatabaseTest;

TEST_P(Release22_5_0, ASecondRunKeepsTheFactorsEnteredSince) {
  OpenBefore("22.5.0");
  RunStep("22.5.0");
  Exec(
      "INSERT INTO INCENTIVOFATORAM (CODIGOEMPRESA, CODIGOESTAB, DATA, CODIGOAJUSTE, VALORCOMPLEMENTAR, FATOR) VALUES (1, 1, '2022-05-01', 'AM1', 1, 0.1234)");
  RunStep("22.5.0");

  EXPECT_THAT(Select("SELECT FATOR FROM INCENTIVOFATORAM"), ElementsAre("0.1234"));
}

TEST_P(Release22_5_0, RoutinesAreRegisteredAllOrNone) {
  OpenBefore("22.5.0");
  RunStep("22.5.0");
  Exec("DELETE FROM ORVOVORSANEDET");
  Exec("DELETE FROM ORVOVORSANE");
  Exec("ALTER TABLE ORVOVORSANEDET ADD CHECK (CODIGOROTINA < 3)");

  EXPECT_THAT(ErrorOf([&] { RunStep("22.5.0"); }),
              testing::MatchesRegex("(.*: )?Erro ao inserir novas rotinas!\r\n.+"));
  EXPECT_THAT(Select("SELECT CODIGOROTINA FROM ORVOVORSANE"), IsEmpty());
}

using Release22_5_0Decimals = DatabaseTest;

TEST_P(Release22_5_0Decimals, TheLastColumnDecidesAndOddNamesAreQuoted) {
  for (const int precision : {15, 16}) {
    SCOPED_TRACE(precision);
    OpenBefore("22.5.0");
    Exec(Format(R"(CREATE TABLE "zz Odd; table" ("Order" NUMERIC(%d,2)))", precision));
    RunStep("22.5.0");

    const bool retyped = precision < 16;
    EXPECT_THAT(messages, Contains(HasSubstr("Tabela zz Odd; table.Order ")).Times(retyped ? 1 : 0));
    EXPECT_EQ(Select("SELECT tgname FROM pg_trigger WHERE tgname ~ '^(estab|funccontrato|funcsalario)..hs$'").size(),
              retyped ? 0 : 9);

    // The history's address holds where it has one.
    EXPECT_THAT(Select("SELECT DATAHISTORICO, ENDERECOESTAB FROM VESTABHISTORICO ORDER BY 1"),
                ElementsAre("2015-03-02|do Moinho", "2019-08-01|das Gaivotas"));
    EXPECT_THAT(Select("SELECT DATAHISTORICO FROM VESTABHISTORICOATUAL"), ElementsAre("2019-08-01"));
    EXPECT_THAT(Select("SELECT SALDOREC FROM FPRCONTARECEBER WHERE DOCUMENTOREC = '501'"), ElementsAre("300.00"));
  }
}

INSTANTIATE_TEST_SUITE_P(, Release22_5_0Decimals, testing::Values(TTipoCon::PostgreSQL), ServerName());
INSTANTIATE_TEST_SUITE_P(, Release22_5_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
