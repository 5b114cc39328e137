#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Release22_4_0 : public DatabaseTest {
 protected:
  // Agreement 7 covers company 1 alone; there is no agreement 8.
  void SetUp() override {
    OpenBefore("22.4.0");
    Exec(Sql(
        "INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, CODIGOSINDICATO, DATAHOMOLOGACAO, OBSERVACAO, COMPETINI, COMPETFIM,"
        " PERCAJUSTESAL) VALUES (7, 1, %0:s, 'Acordo', %0:s, %0:s, 5)",
        2020y / 5 / 1));
    Exec("INSERT INTO SINDDISSIDIOEMPRESA (CODIGOSINDDISSIDIO, CODIGOEMPRESA) VALUES (7, 1)");
    Exec("UPDATE FUNCSALARIO SET CODIGOSINDDISSIDIO = 7 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
    Exec("UPDATE PERIODOCALCULO SET CODIGOSINDDISSIDIO = 6 + CODIGOPERCALCULO");
    Exec("UPDATE SINDNORMATIVO SET CODIGOSINDDISSIDIO = 7 WHERE DATAINICIAL = DATE '2020-05-01'");
  }
  void Upgrade() { RunStep("22.4.0"); }
};

TEST_P(Release22_4_0, EveryRowKeepsItsAgreement) {
  const struct {
    std::string_view query;
    Lines rows;
  } kExpected[] = {
      {"SELECT * FROM SINDDISSIDIOEMPRESA", {"1|7"}},
      {"SELECT CODIGOEMPRESA, CODIGOFUNCCONTR FROM FUNCSALARIO WHERE CODIGOSINDDISSIDIOEMP = 7", {"1|2"}},
      {"SELECT CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOSINDDISSIDIOEMP FROM PERIODOCALCULO"
       " WHERE CODIGOEMPRESA <= 2 AND CODIGOPERCALCULO <= 2 ORDER BY 1, 2",
       {"1|1|7", "1|2|NULL", "2|1|NULL", "2|2|NULL"}},
      {"SELECT DATAINICIAL, CODIGOSINDDISSIDIO FROM NORMATIVODET ORDER BY 1",
       {"2019-05-01|0", "2020-05-01|7", "2020-05-01|7"}},
      {"SELECT CODIGOSINDDISSIDIO FROM HISTCALCULOMENSAL ORDER BY CODIGOFUNCCONTR", {"7", "NULL"}},
      {"SELECT DESCRICAO, DATAALTERACAO FROM SINDDISSIDIO ORDER BY CODIGOSINDDISSIDIO",
       {"Sem Cadastro de Dissídio|1900-01-01", "NULL|2020-05-01"}},
      {"SELECT CODIGOEVENTO FROM EVENTOTIPOCALC WHERE CODIGOTIPOCALC = 5 AND CODIGOEVENTO <= 5 ORDER BY 1", {"1", "5"}},
  };
  RunStepWithRecovery("22.4.0");
  for (const auto& [query, rows] : kExpected) EXPECT_EQ(Select(query), rows) << query;
}

TEST_P(Release22_4_0, ARunThatFailsAfterTheKeyChangeIsFinishedByTheNext) {
  Exec("ALTER TABLE RESCISAO ADD CODIGOSINDDISSIDIOEMP INTEGER");
  Exec("UPDATE RESCISAO SET CODIGOSINDDISSIDIOEMP = 8");
  ASSERT_THROW(Upgrade(), Erro);
  ASSERT_FALSE(conv->TabelaCampoExiste("PERIODOCALCULO", "CODIGOSINDDISSIDIO"));

  Exec("UPDATE RESCISAO SET CODIGOSINDDISSIDIOEMP = NULL");
  Upgrade();
  for (const char* table : {"FUNCSALARIO", "RESCISAO", "RESCISAOSIMUL", "PERIODOCALCULO"}) {
    EXPECT_THAT(Schema(table), Contains(HasSubstr("to SINDDISSIDIOEMPRESA"))) << table;
  }
}

TEST_P(Release22_4_0, PerformanceSettingsOfOneNameBecomeOneRow) {
  Upgrade();
  EXPECT_THAT(Select("SELECT NOMEINTERNO, TIPO, MODULO FROM CFGPERFORMANCE ORDER BY 1"),
              ElementsAre("nFisDPConsultaNotas|?|0", "nFpaDPCalculo|?|0"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_4_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
