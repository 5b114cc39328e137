#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release21_11_1 = DatabaseTest;

TEST_P(Release21_11_1, RecodesTheHourlySettingAndLetsTransactionsTakeTheirDataAlong) {
  OpenBefore("21.11.1");
  Exec("UPDATE SINDCONVENCAO SET PAGAMENTO13SALHORISTA = 1 WHERE CODIGOSIND = 2");

  RunStep("21.11.1");

  EXPECT_THAT(Select("SELECT DISTINCT CODIGOSIND, PAGAMENTO13SALHORISTA FROM SINDCONVENCAO ORDER BY 1"),
              ElementsAre("1|3", "2|2"));
  Exec("DELETE FROM ESOCIALTRANSACAO WHERE EVENTO IN ('R-1000', 'R-2060')");
  EXPECT_THAT(Select("SELECT * FROM ESOCIALDADOSR1000"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Release21_11_1, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
