#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_10_0 = DatabaseTest;

TEST_P(Release22_10_0, TwoRunsWidenTheAdjustmentsAndCopyTheCauseOnce) {
  OpenBefore("22.10.0");
  RunStep("22.10.0");
  RunStep("22.10.0");

  Exec("INSERT INTO EFDAJUSTEPISCOFINS (CODIGOEMPRESA, CODIGOESTAB, SEQ) VALUES (2, 1, 40000)");
  Exec("INSERT INTO EFDAJUSTEPISCOFINSDET (CODIGOEMPRESA, CODIGOESTAB, SEQAJUSTE, SEQ) VALUES (2, 1, 40000, 1)");
  Exec("DELETE FROM EFDAJUSTEPISCOFINS WHERE SEQ = 1");
  EXPECT_THAT(Select("SELECT SEQAJUSTE FROM EFDAJUSTEPISCOFINSDET ORDER BY 1"), ElementsAre("32767", "40000"));

  EXPECT_THAT(
      Select(
          "SELECT DESCRCAUSA, TIPOAFASTSEFIP, TIPOCONTRHOMOLOGNET, SALDOSALARIO1 FROM CAUSADEMISSAO WHERE CODIGOMOTIVODESLIG = 44"),
      ElementsAre("Agrupamento Contratual|L|1|1"));
  EXPECT_THAT(
      Select(
          "SELECT * FROM SUFRAMADESCRICAOCONTABIL WHERE CODIGOSUFRAMADESCRICAOCONTABIL IN (23, 24, 25, 28, 29) ORDER BY 1"),
      ElementsAre("23|Compras de Insumos - Local", "24|Compras de Insumos - Nacional",
                  "25|Compras de Insumos - Exterior", "28|Investimento Total", "29|Receita Total"));
  EXPECT_THAT(
      Select(
          "SELECT CODIGOOPERACAOFIS, DATAFINAL FROM OPERACAOFISAJUSTE WHERE CODIGOOPERACAOFIS IN (57346, 57347) ORDER BY 1"),
      ElementsAre("57346|2022-09-30", "57346|2022-09-30", "57347|2100-12-31"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_10_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
