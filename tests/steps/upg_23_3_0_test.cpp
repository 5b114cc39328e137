#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release23_3_0 = DatabaseTest;

TEST_P(Release23_3_0, ASecondRunKeepsImportsAndCopiesTheIpmCodesThatAreMissing) {
  constexpr std::string_view kCodes =
      "SELECT CODIGOPRODUTO, SIGLAESTADO, CODIGOIPM FROM PRODUTOCODITEMIPM WHERE CODIGOEMPRESA = 1 ORDER BY 1";
  OpenBefore("23.3.0");
  CriarTabela(*conv, "IMPXMLSITUACAORELAC", {{"ANTIGO", ftInteger}}, "ANTIGO");
  RunStep("23.3.0");
  EXPECT_THAT(Select(kCodes),
              ElementsAre("1|SP|SPDIPAM11", "2|AL|1001", "3|RN|IPM 3.1", "4|MG|Produtos_Agropecuarios"));

  Exec("INSERT INTO IMPXMLSITUACAORELAC (CODIGOEMPRESA, CODMOTAFAST) VALUES (1, '01')");
  Exec("UPDATE PRODUTOCODITEMIPM SET CODIGOIPM = 'editado'");
  Exec("UPDATE PRODUTO SET CODITEMIPM = 'SC001' WHERE CODIGOPRODUTO = 5");
  Exec("UPDATE PRODUTO SET CODITEMIPM = '1202' WHERE CODIGOPRODUTO = 6");
  RunStep("23.3.0");
  EXPECT_THAT(Select(kCodes),
              ElementsAre("1|SP|editado", "2|AL|editado", "3|RN|editado", "4|MG|editado", "5|SC|SC001", "6|AL|1202"));
  EXPECT_THAT(Select("SELECT CODMOTAFAST FROM IMPXMLSITUACAORELAC"), ElementsAre("01"));
}

TEST_P(Release23_3_0, CataloguesEndWithTheirCorrections) {
  OpenBefore("23.3.0");
  RunStep("23.3.0");

  EXPECT_THAT(
      Select(
          "SELECT EVENTO, ORDEM FROM ESOCIALPRECED WHERE ESCRITURACAO = 2 AND ORDEM NOT BETWEEN 3 AND 12 ORDER BY 2"),
      ElementsAre("R-1000|0", "R-1050|1", "R-1070|2", "R-3010|13", "R-4010|14", "R-4020|15", "R-4040|16", "R-4080|17",
                  "R-4099|18", "R-5001|19", "R-9000|20"));
  EXPECT_THAT(
      Select(
          "SELECT O.CODIGOOPERACAOFIS, CLASSIFOPERACAOFIS, CODIGOAJUSTE, TIPOAJUSTE, DATAINICIAL"
          " FROM OPERACAOFIS O JOIN OPERACAOFISAJUSTE A ON A.CODIGOOPERACAOFIS = O.CODIGOOPERACAOFIS"
          " WHERE CODIGOAJUSTE = '090126' AND SIGLAESTADO = 'RS' OR O.CODIGOOPERACAOFIS IN (74900, 75027) ORDER BY 1"),
      ElementsAre("74832|Registro 1200|090126|5|2012-01-01", "74900|Registro 1210|15|10|2021-06-01",
                  "75027|ANEXO 501 173|051173|7|2022-04-08"));
  EXPECT_THAT(
      Select("SELECT SEQ, DATAFINAL FROM OPERACAOFISAJUSTE WHERE CODIGOOPERACAOFIS = 1870 AND SEQ < 3 ORDER BY 1"),
      ElementsAre("1|2022-12-31", "2|2100-12-31"));
  // The last addition and the first exclusion of M300A, and the last line of M350R.
  EXPECT_THAT(Select("SELECT ORDEM, CODIGOLANCAMENTO, TIPOLANCAMENTO FROM ECFOPERACAOFIS E"
                     " JOIN OPERACAOFISORDEM O ON O.CODIGOOPERACAOFIS = E.CODIGOOPERACAOFIS"
                     " WHERE E.CODIGOOPERACAOFIS IN (82155, 82160, 106045) ORDER BY 1"),
              ElementsAre("2389|91.65|A", "4015|166.45|E", "7155|340.65|E"));
}

INSTANTIATE_TEST_SUITE_P(, Release23_3_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
