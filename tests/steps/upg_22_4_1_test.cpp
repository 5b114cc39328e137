#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_4_1 = DatabaseTest;

TEST_P(Release22_4_1, RoundingEventsLeaveCalculationType5AndOneClosedCodeStaysClosed) {
  OpenBefore("22.4.1");
  RunStep("22.4.1");

  // Event 5 is of structure 01.01.16.
  EXPECT_THAT(
      Select("SELECT CODIGOEVENTO, CODIGOTIPOCALC FROM EVENTOTIPOCALC WHERE CODIGOEVENTO IN (1, 5) ORDER BY 1, 2"),
      ElementsAre("1|1", "1|5", "1|7", "5|1", "5|7"));
  EXPECT_THAT(Select("SELECT CODIGOOPERACAOFIS, DATAFINAL FROM OPERACAOFISAJUSTE"
                     " WHERE CODIGOOPERACAOFIS IN (28140, 28237) ORDER BY 1"),
              ElementsAre("28140|2100-12-31", "28237|2015-07-31"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_4_1, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
