#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Release21_8_2 : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("21.8.2"); }
  void Upgrade() { RunStep("21.8.2"); }
};

TEST_P(Release21_8_2, AnAdjustmentCodeOfRioMovesToItsNewOperation) {
  Upgrade();
  EXPECT_THAT(Select("SELECT CODIGOOPERACAOFIS, SEQ, TIPOAJUSTE, DATAINICIAL, DATAFINAL FROM OPERACAOFISAJUSTE"
                     " WHERE SIGLAESTADO = 'RJ' AND CODIGOAJUSTE = '10001002' ORDER BY 2"),
              ElementsAre("31886|1|1|2021-07-01|2100-12-31", "31886|2|6|2021-07-01|2100-12-31"));
  EXPECT_THAT(Select("SELECT 1 FROM OPERACAOFIS WHERE CODIGOOPERACAOFIS = 79496"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Release21_8_2, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
