#include "host/platform/clock.h"
#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Release21_7_1 : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("21.7.1"); }
  void Upgrade() { RunStep("21.7.1"); }
  void TearDown() override { host::SetClock(std::nullopt); }
  void UpgradeOn(Data day) {
    host::SetClock(std::chrono::local_days(day));
    Upgrade();
  }
};

// The inserted procedure exists already, and keeps its text.
TEST_P(Release21_7_1, ProceduresTakeTheirNewTextsAndAUsedOneStays) {
  Exec("UPDATE PROCEDIMENTOSDIAGNOSTICOS SET DESCRICAOPROCEDIMENTOSDIAG = 'Gravado'");
  Exec(
      "INSERT INTO FUNCEXAMEMEDCOMPLEM (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME, SEQEXAME, CODIGOPROCEDIMENTOSDIAG) VALUES (1, 1, 1, DATE '2020-03-02', 1, 885)");
  Upgrade();
  EXPECT_THAT(Select("SELECT CODIGOPROCEDIMENTOSDIAG, DESCRICAOPROCEDIMENTOSDIAG FROM PROCEDIMENTOSDIAGNOSTICOS"
                     " ORDER BY 1"),
              ElementsAre("530|ECG (Eletrocardiograma) convencional de até 12 derivações",
                          "531|ECG (Eletrocardiograma) de alta resolução", "536|EEG (Eletroencefalograma) de rotina",
                          "646|Gad-Ab-antidescarboxilase do ácido glutâmico", "885|Gravado",
                          "1098|Rotina (sumário) de urina", "1432|Gravado"));
}

// 08, 23, 30 and 33 left the table with the simplified layout; 06 and 20 are still valid.
TEST_P(Release21_7_1, EndsTheLeaveReasonsThatTheSimplifiedLayoutWithdrew) {
  for (const int code : {8, 23, 30, 33}) {
    Exec(SqlInsert("ESOCIALMOTIVOAFASTAMENTO", {{"CODIGOMOTIVOAFASTAMENTO", code},
                                                {"DESCRICAOMOTIVOAFASTAMENTO", Format("Motivo %d", code)},
                                                {"DATAINICIO", 2014y / 1 / 1}}));
  }
  Upgrade();
  EXPECT_THAT(
      Select("SELECT CODIGOMOTIVOAFASTAMENTO, DATATERMINO FROM ESOCIALMOTIVOAFASTAMENTO"
             " WHERE CODIGOMOTIVOAFASTAMENTO IN (6, 8, 20, 23, 30, 33) ORDER BY 1"),
      ElementsAre("6|NULL", "8|2021-07-18", "20|2021-05-16", "23|2021-07-18", "30|2021-07-18", "33|2021-07-18"));
}

// January 2021 is the sample's only recent monthly period. Both its employees have the default event.
TEST_P(Release21_7_1, FixedEventsOfTheLast36MonthsEnterTheHistoryOnce) {
  const auto history = [&] {
    return Select(
        "SELECT 'contract', CODIGOFUNCCONTR, CODIGOEVENTO FROM HISTEVENTOFIXO"
        " UNION ALL SELECT 'default', CODIGOPERCALCULO, CODIGOEVENTO FROM HISTEVENTOFIXOPADRAO"
        " UNION ALL SELECT 'company', CODIGOPERCALCULO, CODIGOEVENTO FROM HISTEVENTOEMPRESA");
  };
  UpgradeOn(2024y / 2 / 1);
  EXPECT_THAT(history(), IsEmpty());

  const Lines expected = OnFirebird() ? Lines{"contract|1|2", "default|2|1", "company|2|5"} : Lines{};
  UpgradeOn(2024y / 1 / 31);
  EXPECT_EQ(history(), expected);

  Exec("UPDATE EVENTOFIXO SET CODIGOEVENTO = 1");
  UpgradeOn(2024y / 1 / 31);
  EXPECT_EQ(history(), expected);
}

TEST_P(Release21_7_1, APartnerKeepsOneHistoryRowAndLaterOnesSurviveASecondRun) {
  for (const char* row : {"1, 1, 1, DATE '2019-01-01'", "1, 1, 1, DATE '2020-01-01'", "1, 2, 1, DATE '2018-01-01'",
                          "1, 2, 2, DATE '2020-01-01'"}) {
    Exec(Format("INSERT INTO ESTABHISTORICOSOC VALUES (%s)", row));
  }
  Upgrade();
  Exec("INSERT INTO ESTABHISTORICOSOC VALUES (1, 1, DATE '2021-08-01')");
  Upgrade();
  EXPECT_THAT(Select("SELECT * FROM ESTABHISTORICOSOC ORDER BY 2, 3"),
              ElementsAre("1|1|1900-01-01", "1|1|2021-08-01", "1|2|1900-01-01"));
}

TEST_P(Release21_7_1, BuildsTheBandsTheReasonsAndTheFinancialMap) {
  Upgrade();
  EXPECT_THAT(Select("SELECT QUANTINICIALPROFISSIONAIS, QUANTFINALPROFISSIONAIS, VALORPORPROFISSIONAL"
                     " FROM TABELAUNIPROFISSIONALNOVA WHERE DATAVIGENCIA = DATE '2021-01-01' ORDER BY 1"),
              ElementsAre("1|5|89.12", "6|10|178.24", "11|99999|267.36"));
  EXPECT_THAT(Select("SELECT CODIGOMOTIVO, TIPOALTERACAO FROM MOTIVO WHERE TIPOALTERACAO >= 7 ORDER BY 1"),
              ElementsAre("4|7", "5|8", "6|9", "7|10"));

  EXPECT_THAT(Select("SELECT COUNT(*) FROM INTEGRACAOFINANCEIRAVISTREL"), ElementsAre("690"));
  EXPECT_THAT(
      Select("SELECT CODIGOLOCALCONTABIL, CODIGOEVENTO, CODIGOCONTAFINANCEIRA, NOMECONTAFINANCEIRA"
             " FROM INTEGRACAOFINANCEIRAVISTREL WHERE CODIGOLOCALCONTABIL IN (16, 18)"
             " AND CODIGOEVENTO IN (75, 830, 1140, 5020) ORDER BY 1, 2"),
      ElementsAre("16|75|526|DIRETORIA", "16|830|526|DIRETORIA", "16|1140|526|DIRETORIA", "16|5020|527|Salários",
                  "18|75|526|Horas Extras", "18|830|799|TI", "18|1140|807|Horas Extras", "18|5020|815|Salários"));
}

INSTANTIATE_TEST_SUITE_P(, Release21_7_1, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
