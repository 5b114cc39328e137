#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Release21_6_0 : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("21.6.0"); }
  void Upgrade() { RunStep("21.6.0"); }
};

TEST_P(Release21_6_0, FillsS2206DatesAndTurnsXmlModeOffForActiveJobs) {
  Upgrade();
  EXPECT_THAT(Select("SELECT CODIGOESOCIALTRANSACAO, DATAINICIAL FROM ESOCIALDADOSS2206 ORDER BY 1"),
              ElementsAre("3|2020-05-01", "4|2020-11-03"));
  EXPECT_THAT(Select("SELECT DISTINCT ATIVO, EHXMLANTIGO FROM JOBCONFIGSERVICO ORDER BY 1"), ElementsAre("0|1", "1|0"));
}

INSTANTIATE_TEST_SUITE_P(, Release21_6_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
