#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_8_0 = DatabaseTest;

TEST_P(Release22_8_0, OnlyTheOldSubAssessmentSettingsAreDiscarded) {
  OpenBefore("22.8.0");
  Exec("INSERT INTO CONFIGSUBAPURACAOICMSAM VALUES (1, 1, 1, 130021, 'old', 3, 'T')");
  RunStep("22.8.0");
  Exec("INSERT INTO CONFIGSUBAPURACAOICMSAM VALUES (1, 1, 130021, 'T', 'new', 3)");
  Exec(
      "INSERT INTO CONFIGSUBAPURACAOICMSAMDET VALUES (1, 1, 130021, 'new', 'T', 130035, 'A', 'T', 1, 130022, 'B', 'T', 1303, 1)");
  RunStep("22.8.0");

  EXPECT_THAT(
      Select(
          "SELECT CODIGOAJUSTE FROM CONFIGSUBAPURACAOICMSAM UNION ALL SELECT CODIGOAJUSTE FROM CONFIGSUBAPURACAOICMSAMDET"),
      ElementsAre("new", "new"));
}

using Release22_8_0Triggers = DatabaseTest;

TEST_P(Release22_8_0Triggers, HistoryTriggersGoAndTheTwoDeleteTriggersAreOff) {
  OpenBefore("22.8.0");
  constexpr const char* kTriggers =
      "SELECT tgname, tgenabled FROM pg_trigger WHERE tgname ~ 'hs$|^(funcpercalculo|reciboferias)bd$' ORDER BY 1";
  ASSERT_THAT(Select(kTriggers), Contains("eventoaihs|O"));
  RunStep("22.8.0");

  EXPECT_THAT(Select(kTriggers), ElementsAre("funcpercalculobd|D", "reciboferiasbd|D"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_8_0Triggers, testing::Values(TTipoCon::PostgreSQL), ServerName());
INSTANTIATE_TEST_SUITE_P(, Release22_8_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
