#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_7_0 = DatabaseTest;

TEST_P(Release22_7_0, SupervisorsBecomeTheirHighestContractInTheCompany) {
  OpenBefore("22.7.0");
  Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA) VALUES (1, 15, 101)");
  Exec(
      "INSERT INTO DADOSNAOOBRIGATORIOSADMISSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOSUPERVISORESTAGIO) VALUES (1, 15, 102)");
  RunStep("22.7.0");

  // Person 102 supervised an intern of company 2, but works only for company 1.
  EXPECT_THAT(
      Select(
          "SELECT CODIGOEMPRESA, CODIGOSUPERVISORESTAGIO FROM FUNCCONTRATO WHERE CODIGOFUNCPESSOA IN (103, 105) ORDER BY 1"),
      ElementsAre("1|15", "2|NULL"));
  EXPECT_THAT(Select("SELECT CODIGOSUPERVISORESTAGIO FROM DADOSNAOOBRIGATORIOSADMISSAO WHERE CODIGOFUNCCONTR = 15"),
              ElementsAre("2"));
}

TEST_P(Release22_7_0, ACauseIsCopiedAndTheCatalogueOfPersonalDataKeepsItsQuotes) {
  OpenBefore("22.7.0");
  RunStep("22.7.0");

  EXPECT_THAT(Select("SELECT DESCRCAUSA, TIPOAFASTSEFIP FROM CAUSADEMISSAO WHERE CODIGOMOTIVODESLIG = 43"),
              ElementsAre("Transf. Empresa Inapta|N2"));
  EXPECT_THAT(
      Select(
          "SELECT NOMECAMPO, TIPO, TIPOANONIMIZACAO, TIPOFUNCAO, OPCAOFUNCAO, CODIGOCONTEXTO FROM CAMPODADOSENSIVEL WHERE NOMETABELA = 'ESTAB' AND NOMECAMPO IN ('CEPENDERESTAB', 'DDDFONE', 'ENDERECOESTAB', 'NOMEESTAB') ORDER BY 1"),
      ElementsAre("CEPENDERESTAB|1|2|1||NULL", "DDDFONE|1|0|0|NULL|10", "ENDERECOESTAB|1|2|0|Endereço|NULL",
                  "NOMEESTAB|1|1|0|'Estabelecimento '||CODIGOESTAB|NULL"));
  // A misspelt name would match no row without a word.
  EXPECT_THAT(Select("SELECT COUNT(*), COUNT(CODIGOCONTEXTO) FROM CAMPODADOSENSIVEL"), ElementsAre("315|101"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_7_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
