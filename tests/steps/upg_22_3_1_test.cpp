#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_3_1 = DatabaseTest;

TEST_P(Release22_3_1, NewOperationsEndWithTheirCorrectedRowsAndIntactTexts) {
  OpenBefore("22.3.1");
  RunStep("22.3.1");

  EXPECT_THAT(
      Select("SELECT O.CODIGOOPERACAOFIS, CODIGOGRUOPERACAOFIS, CLASSIFOPERACAOFIS, SEQ, TIPOAJUSTE, CODIGOAJUSTE"
             " FROM OPERACAOFIS O JOIN OPERACAOFISAJUSTE A ON A.CODIGOOPERACAOFIS = O.CODIGOOPERACAOFIS"
             " WHERE O.CODIGOOPERACAOFIS IN (66601, 100044, 100079) ORDER BY 1, 4"),
      ElementsAre("66601|78|Registro 1210|1|10|01", "100044|41|NULL|1|1|40000008", "100044|41|NULL|2|6|40000008",
                  "100079|16|DCIP T3 124|1|2|020086"));
  EXPECT_THAT(Select("SELECT DESCROPERACAOFIS FROM OPERACAOFIS WHERE CODIGOOPERACAOFIS = 66596"),
              ElementsAre(HasSubstr("extra-apuração – Crédito previsto na alínea “b”,")));
  EXPECT_THAT(Select("SELECT DATAFINAL FROM OPERACAOFISAJUSTE WHERE CODIGOOPERACAOFIS = 18338 ORDER BY SEQ"),
              ElementsAre("2016-06-30", "2016-06-30", "2100-12-31"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_3_1, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
