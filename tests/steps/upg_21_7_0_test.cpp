#include "tests/support/database_test.h"
#include "tests/support/recording.h"

namespace hublo::test {
namespace {

class Release21_7_0 : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("21.7.0"); }
  void Upgrade() { RunStep("21.7.0"); }
};

TEST_P(Release21_7_0, ADateTakesASecondSalaryWhichTheViewThenShows) {
  Upgrade();
  EXPECT_THAT(
      Select(
          "SELECT CODIGOFUNCCONTR, SEQ, DATAEFEITO FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 ORDER BY 1, DATAINICIAL"),
      ElementsAre("1|1|NULL", "1|1|2020-05-01", "2|1|NULL"));
  EXPECT_THAT(Select("SELECT SEQFUNCSALARIO, DATAEFEITO FROM REAJUSTESALCONF ORDER BY CODIGOFUNCCONTR"),
              ElementsAre("1|2021-05-01", "1|NULL"));
  EXPECT_THAT(Select("SELECT SEQFUNCSALARIO FROM FUNCSALARIOPROF"), ElementsAre("1"));

  Exec(
      "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, DESCRSAL) VALUES (1, 1, DATE '2020-05-01', 2, 'Segundo')");
  Upgrade();
  EXPECT_THAT(Select("SELECT SEQ, DESCRSAL FROM FUNCIONARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"),
              ElementsAre("2|Segundo"));
  EXPECT_THROW(Exec("UPDATE FUNCPERCALCULO SET SEQFUNCSALARIO = 3"), Erro);
}

TEST_P(Release21_7_0, CarriesDatesOverAndRegistersTheQuotesJobExceptOnPostgreSQL) {
  Exec("UPDATE PESQUISA SET DATAHOMOLOGADO = DATE '2021-06-15'");
  Upgrade();
  EXPECT_THAT(Select("SELECT DISTINCT CAST(DATAHORAHOMOLOGADO AS DATE) FROM PESQUISA"), ElementsAre("2021-06-15"));
  EXPECT_THAT(
      Select(
          "SELECT DATAENVIO, DATA FROM ESOCIALFASEAMENTO WHERE TIPOAMBIENTE = 1 AND CODIGOFASEAMENTO = 4 AND TIPOEVENTO = 3"),
      ElementsAre("2022-04-22|2022-04-01"));
  EXPECT_THAT(Select("SELECT CODIGOJOBOBJETO FROM JOBOBJETO WHERE CODIGOJOB = 8"), OnFirebird() ? Lines{"2"} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(, Release21_7_0, RealServers(), ServerName());

TEST(Release21_7_0OnSqlServer, UpdatesNoTableThroughAnAlias) {
  Recording recording(TTipoCon::SqlServer);
  recording.UpgradeUntil("21.7.0");
  const Lines sent = recording.RunStep("21.7.0");
  EXPECT_THAT(sent, Contains(HasSubstr("update FUNCSALARIO set DATAEFEITO")));
  EXPECT_THAT(sent, Contains(HasSubstr("MERGE INTO JOBOBJETO")));
}

}  // namespace
}  // namespace hublo::test
