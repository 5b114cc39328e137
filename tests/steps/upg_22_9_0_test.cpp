#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_9_0 = DatabaseTest;

TEST_P(Release22_9_0, OpenPeriodsThatArePartlyPaidGetANewLimit) {
  const struct {
    // end, situation, days paid, days sold, days of military service
    const char* values;
    const char* limit;
  } periods[] = {
      {"'2020-02-29', 1, 20, 0, 0", "2021-02-19"},        {"'2021-06-30', 1, 10, 10, 45", "2022-08-05"},
      {"'2021-06-30', 1, 7.5, NULL, NULL", "2022-06-08"}, {"NULL, 1, 10, 0, 0", "2000-01-01"},
      {"'2021-06-30', 1, 0, 0, 0", "2000-01-01"},         {"'2021-06-30', 2, 10, 0, 0", "2000-01-01"},
  };
  OpenBefore("22.9.0");
  Lines expected;
  for (const auto& [values, limit] : periods) {
    Exec(Format(
        "INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATALIMPGTO, DATAFINAL, SITPERIODO, DIASJAPAGOS, DIASABONO, DIASSERVMILIT) VALUES (1, 3, '201%d-01-01', '2000-01-01', %s)",
        expected.size(), values));
    expected.emplace_back(limit);
  }
  RunStep("22.9.0");

  EXPECT_EQ(Select("SELECT DATALIMPGTO FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 3 ORDER BY DATAINICIAL"), expected);
}

TEST_P(Release22_9_0, OrigemDadoArrivesEvenWhenTheOldFieldIsGoneAndFundsWithRowsStay) {
  OpenBefore("22.9.0");
  constexpr std::string_view kInsert =
      "INSERT INTO %s (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, VALOROUTRAOPERACAOFIS, GERADOAPURACAO) VALUES (1, 1, 130004, '2022-08-31', %d, 1, %s)";
  Exec(Format(kInsert, "OUTRAOPERACAOICMSAM", 1, "1"));
  Exec(Format(kInsert, "OUTRAOPERACAOICMSAM", 2, "NULL"));
  Exec(Format(kInsert, "OUTRAOPERACAOICMSRR", 1, "1"));
  conv->DeletarCampo("OUTRAOPERACAOICMSRR", "GERADOAPURACAO");
  RunStep("22.9.0");
  Exec(
      "INSERT INTO ICMSSCFUMDESFUNDOSOCIAL (CODIGOEMPRESA, CODIGOESTAB, DATA, SEQ, VALORFUMDES) VALUES (1, 1, '2022-09-30', 1, 12.34)");
  RunStep("22.9.0");

  EXPECT_THAT(Select("SELECT ORIGEMDADO FROM OUTRAOPERACAOICMSAM ORDER BY SEQ"), ElementsAre("1", "0"));
  EXPECT_THAT(Select("SELECT ORIGEMDADO FROM OUTRAOPERACAOICMSRR"), ElementsAre("0"));
  EXPECT_THAT(Select("SELECT VALORFUMDES FROM ICMSSCFUMDESFUNDOSOCIAL"), ElementsAre("12.34"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_9_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
