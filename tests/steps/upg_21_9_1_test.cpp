#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Release21_9_1 : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("21.9.1"); }
  void Upgrade() { RunStep("21.9.1"); }
};

TEST_P(Release21_9_1, ASituationThatAnAccidentNamesOutlivesItsCatalogue) {
  const std::string longText(250, 'x');
  for (const int code : {7, 8}) {
    Exec(Sql("INSERT INTO CATSITGERADORADOENCA VALUES (%s, %s, DATE '2020-01-01', NULL)", code, longText));
  }
  Exec(
      "INSERT INTO FUNCCATSST (CODIGOEMPRESA, CODIGOFUNCCONTR, DATACAT, NUMEROACIDENTE, SEQ, TIPOCAT, TIPOACID, DATAAFAST, ULTIMODIATRAB, HORAAFAST, HORAATEACIDTRAB, SITGERADORADOEN)"
      " VALUES (1, 1, CURRENT_DATE, 1, 1, 1, 1, CURRENT_DATE, CURRENT_DATE, 0, 0, 7)");
  RunStepWithRecovery("21.9.1");
  EXPECT_THAT(Select("SELECT CODIGOSITUACAO, DESCRICAO, APLICACAO FROM CATSITGERADORA WHERE CODIGOSITUACAO < 10"),
              ElementsAre(Format("7|%s|%s", longText.substr(0, 200), longText)));
  EXPECT_THROW(Exec("UPDATE FUNCCATSST SET SITGERADORADOEN = 8"), Erro);
  EXPECT_NO_THROW(Exec("UPDATE FUNCCATSST SET SITGERADORADOEN = 200004300"));
}

TEST_P(Release21_9_1, OnlyAnObjectsOwnOldClassIsRenamedAndTheJobUnderApprovalGoes) {
  for (const char* row : {"9, 1", "999, 1"}) {
    Exec(Format("INSERT INTO JOBCONFIGURACAO (CODIGOJOB, CODIGOJOBCFG) VALUES (%s)", row));
  }
  Exec("INSERT INTO JOBPARAMETRO (CODIGOJOBPARAMETRO, PARAMETRO) VALUES (900, 'Classe de teste')");
  for (const char* object : {"9, 1, 3", "9, 1, 4", "999, 1, 1"}) {
    Exec(Format("INSERT INTO JOBCONFIGURACAODET (CODIGOJOB, CODIGOJOBCFG, CODIGOJOBOBJETO) VALUES (%s)", object));
    Exec(Format("INSERT INTO JOBCONFIGURACAODETPARAM VALUES (%s, 900, 'TnInvDPImportacaoKov')", object));
  }
  Upgrade();
  EXPECT_THAT(
      Select("SELECT CODIGOJOBOBJETO, VALOR FROM JOBCONFIGURACAODETPARAM WHERE CODIGOJOBPARAMETRO = 900 ORDER BY 1"),
      ElementsAre("3|TnInvDPImportacaoKov", "4|TnKovDPImportacaoBase"));
  EXPECT_THAT(Select("SELECT DISTINCT NOMECLASSE FROM JOBOBJETO WHERE CODIGOJOB IN (9, 999) AND CODIGOJOBOBJETO > 1"),
              ElementsAre("TnKovDPImportacaoBase"));
  EXPECT_THAT(Select("SELECT 1 FROM JOBCADASTRO WHERE CODIGOJOB = 999"), IsEmpty());
}

TEST_P(Release21_9_1, AnIssValueIsInsertedOnlyWhereItIsMissing) {
  Upgrade();
  Exec("DELETE FROM CAMPOVALORESISS WHERE CODIGOVERSAO = 86 AND CODIGOCAMPO = 70");
  Upgrade();
  EXPECT_THAT(
      Select("SELECT CODIGOVERSAO, COUNT(*) FROM CAMPOVALORESISS WHERE CODIGOVERSAO > 85 GROUP BY 1 ORDER BY 1"),
      ElementsAre("86|37", "87|2"));
}

TEST_P(Release21_9_1, AGeneratorThatIsBehindFailsTheStepRatherThanLoseAValue) {
  Exec("INSERT INTO CAMPOVALORESISS (CODIGOVALOR) SELECT MAX(CODIGOVALOR) + 5 FROM CAMPOVALORESISS");
  EXPECT_THROW(Upgrade(), Erro);
}

INSTANTIATE_TEST_SUITE_P(, Release21_9_1, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
