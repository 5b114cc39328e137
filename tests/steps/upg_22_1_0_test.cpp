#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_1_0 = DatabaseTest;

TEST_P(Release22_1_0, RefreshesTheSocketErrorsButKeepsTheirGuidance) {
  OpenBefore("22.1.0");
  Exec("UPDATE ORVOERROSOQUETE SET NOMEERRO = 'X', ORIENTACAO = 'Ligue o servidor' WHERE CODIGOERRO = 10061");
  Exec("DELETE FROM ORVOERROSOQUETE WHERE CODIGOERRO = 10060");

  RunStep("22.1.0");

  EXPECT_THAT(
      Select("SELECT NOMEERRO, ORIENTACAO FROM ORVOERROSOQUETE WHERE CODIGOERRO IN (10060, 10061) ORDER BY CODIGOERRO"),
      ElementsAre("WSAETIMEDOUT|NULL", "WSAECONNREFUSED|Ligue o servidor"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_1_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
