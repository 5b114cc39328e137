#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Release21_3_0 : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("21.3.0"); }
  void Upgrade() { RunStep("21.3.0"); }
};

TEST_P(Release21_3_0, CorrectsOneEcfVersionButEveryLeasingRow) {
  Upgrade();
  EXPECT_THAT(Select("SELECT CODIGOOPERACAOFIS, COMPETENCIA, CODIGOLANCAMENTO, FORMULA FROM ECFOPERACAOFIS"
                     " WHERE CODIGOOPERACAOFIS IN (42902, 43555, 45045) ORDER BY 1, 2"),
              ElementsAre("42902|2015-01-01|92|NULL", "43555|2015-01-01|134.01|NULL", "45045|2014-01-01|8|NULL",
                          "45045|2015-01-01|9|NULL"));
}

TEST_P(Release21_3_0, VacationEventsKeepTheirRowsAndLoseLessonTypeZero) {
  Upgrade();
  EXPECT_THAT(Select("SELECT CODIGOEMPRESA, CODIGOPROFTIPOAULA FROM FERIASEVDCTO ORDER BY 1"),
              ElementsAre("1|NULL", "2|1"));
}

TEST_P(Release21_3_0, AContractNumberOfTwoCompaniesDoesNotKeepTheOthersUnfilled) {
  Upgrade();
  EXPECT_THAT(Select("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCCONTRIX FROM FUNCCONTRATOPRE ORDER BY 1, 2"),
              ElementsAre("1|-1|NULL", "1|7|NULL", "1|8|8", "2|7|NULL"));
}

TEST_P(Release21_3_0, LeavesAloneWhatIsAlreadyThereOrMissing) {
  Exec("INSERT INTO BANCO (CODIGOBANCO, NOMEBANCO) VALUES (85, 'Meu banco')");
  conv->DeletarCampo("CFGNFSE", "DESCRICAO");
  Upgrade();
  EXPECT_THAT(Select("SELECT NOMEBANCO FROM BANCO WHERE CODIGOBANCO = 85"), ElementsAre("Meu banco"));
  EXPECT_THAT(messages, Not(Contains(HasSubstr("API"))));
}

INSTANTIATE_TEST_SUITE_P(, Release21_3_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
