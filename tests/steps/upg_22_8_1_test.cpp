#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_8_1 = DatabaseTest;

TEST_P(Release22_8_1, ReturnsOfESocialsOwnWorkplacesGoAndTocantinsTaxesHaveNoCurrency) {
  OpenBefore("22.8.1");
  RunStep("22.8.1");

  EXPECT_THAT(Select("SELECT CODLOTACAO FROM ESOCIALRET5001IDEESTABLOT"), ElementsAre("001"));
  EXPECT_THAT(Select("SELECT CODLOTACAO FROM ESOCIALRET5011IDELOTACAO"), ElementsAre("LOT-ESOCIAL"));
  EXPECT_THAT(
      Select(
          "SELECT VARIACAOIMPOSTO, DESCRIMPOSTO, CODIGOMOEDA, DESCRPROTOCOLO FROM IMPOSTO WHERE CODIGOIMPOSTO = 110 AND CODIGOGRUPOIMPOSTO = '2.25'"),
      ElementsAre("1|ICMS Normal|NULL|0"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_8_1, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
