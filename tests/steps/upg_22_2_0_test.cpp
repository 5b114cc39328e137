#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_2_0 = DatabaseTest;

TEST_P(Release22_2_0, OrdersCalculationsByTheirLatestPaymentAndDropsOrphanedDeductions) {
  OpenBefore("22.2.0");
  Exec("UPDATE FUNCPERCALCULO SET DATAPGTOFOLHA = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 1");
  Exec("UPDATE ESCALA SET DESCRESCALA = 'Importação' WHERE CODIGOESCALA = 2");

  RunStep("22.2.0");

  // No date; paid on days 44232 and 44231; paid on day 44195 with SEQ 2; before 2016.
  EXPECT_THAT(Select("SELECT SEQCALCULO FROM FUNCPERCALCULO ORDER BY CODIGOEMPRESA, CODIGOPERCALCULO"),
              ElementsAre("1", "44233", "44233", "44197", "1"));
  EXPECT_THAT(Select("SELECT CODIGOEMPRESA FROM FERIASEVDCTO"), ElementsAre("1"));
  EXPECT_THAT(Select("SELECT CBO FROM CARGO WHERE DESCRCARGO = 'IMPORTAÇÃO'"), ElementsAre("999999"));
  EXPECT_THAT(Select("SELECT * FROM ESCALA WHERE DESCRESCALA = 'IMPORTAÇÃO'"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Release22_2_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
