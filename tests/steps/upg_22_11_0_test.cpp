#include "tests/support/database_test.h"
#include "tests/support/recording.h"

namespace hublo::test {
namespace {

using Release22_11_0 = DatabaseTest;

TEST_P(Release22_11_0, ThePisIndicatorFollowsTheLatestPayrollSettings) {
  OpenBefore("22.11.0");
  // Company 1 used to pay, and company 2 has begun to.
  Exec("UPDATE CFGEMPRESAFPA SET PERCPIS = 1 WHERE CODIGOEMPRESA = 1");
  Exec("INSERT INTO CFGEMPRESAFPA (CODIGOEMPRESA, DATAINICIAL) VALUES (1, '2022-01-01')");
  RunStep("22.11.0");

  EXPECT_THAT(
      Select("SELECT DISTINCT CODIGOEMPRESA, INDTRIBFOLHAPIS FROM ESOCIALCFG WHERE CODIGOEMPRESA <= 2 ORDER BY 1"),
      ElementsAre("1|0", "2|1"));
  EXPECT_THAT(Select("SELECT DIAVENCIMENTODIFAL FROM SUBTRIBUTINSCRESTAD ORDER BY SIGLAESTADO"),
              ElementsAre("9", "NULL"));
}

TEST(Release22_11_0Recorded, OnlySqlServerDropsTheStrayTable) {
  for (const TTipoCon server : {TTipoCon::SqlServer, TTipoCon::Oracle}) {
    Recording recording(server);
    recording.UpgradeUntil("22.11.0");
    EXPECT_THAT(recording.RunStep("22.11.0"),
                Contains(HasSubstr("DROP TABLE [dbo].[country]")).Times(server == TTipoCon::SqlServer ? 1 : 0));
  }
}

INSTANTIATE_TEST_SUITE_P(, Release22_11_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
