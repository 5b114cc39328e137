#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_12_0 = DatabaseTest;

TEST_P(Release22_12_0, OldLawsuitTablesAreDiscardedOnlyOnce) {
  OpenBefore("22.12.0");
  for (const char* tabela : {"ESOCIALBASESPROCTRAB", "ESOCIALPROCTRAB", "ESOCIALDADOSS2501"}) {
    CriarTabela(*conv, tabela, {{"ANTIGO", ftInteger}}, "ANTIGO");
    Exec(SqlInsert(tabela, {{"ANTIGO", 1}}));
  }
  RunStep("22.12.0");
  EXPECT_FALSE(conv->TabelaCampoExiste("ESOCIALBASESPROCTRAB"));

  const std::pair<const char*, const char*> kEntered[] = {
      {"ESOCIALPROCTRAB",
       "(CODIGOEMPRESA, NRPROCTRAB, CPFTRAB, ORIGEMPROCTRAB, DTSENT, UFVARA, CODMUNIC, IDVARA) VALUES (1, '77', '1', 1, DATE '2023-01-10', 'SC', 89, '1')"},
      {"ESOCIALDADOSS2501", "VALUES (1, 1, '77', DATE '2023-01-20')"},
      {"FUNCPROCESSOTRABTRIB", "VALUES (1, '77', DATE '2023-01-20', NULL)"},
  };
  for (const auto& [tabela, linha] : kEntered) Exec(Format("INSERT INTO %s %s", tabela, linha));
  const Lines firstRun = messages;
  RunStep("22.12.0");

  EXPECT_EQ(messages, firstRun);
  for (const auto& [tabela, linha] : kEntered) {
    EXPECT_THAT(Select(Format("SELECT NRPROCTRAB FROM %s", tabela)), ElementsAre("77")) << tabela;
  }
}

TEST_P(Release22_12_0, CataloguesEndWithTheirCorrections) {
  OpenBefore("22.12.0");
  Exec("DELETE FROM OPERACAOFISAJUSTE WHERE CODIGOOPERACAOFIS IN (73105, 73110)");
  Inserir(*conv, "OPERACAOFIS", {{"CODIGOOPERACAOFIS", 73105}});
  Exec("INSERT INTO OPERACAOFISAJUSTE (CODIGOOPERACAOFIS, SEQ, CODIGOAJUSTE) VALUES (73105, 7, 'gravado')");
  RunStep("22.12.0");

  EXPECT_THAT(Select("SELECT CODIGOOPERACAOFIS, SEQ, CODIGOAJUSTE FROM OPERACAOFISAJUSTE"
                     " WHERE CODIGOOPERACAOFIS IN (17315, 17318, 17780, 73105, 73110) AND CODIGOAJUSTE IN"
                     " ('10090718', '50090301', '90090106', 'gravado', '020100', '020101') ORDER BY 1, 2"),
              ElementsAre("17315|5|10090718", "17315|6|10090718", "17780|3|90090106", "17780|4|90090106",
                          "73105|7|gravado", "73110|1|020101"));
  EXPECT_THAT(Select("SELECT DATAFINAL FROM OPERACAOFISAJUSTE WHERE CODIGOOPERACAOFIS = 66000"),
              ElementsAre("2023-01-01"));
  EXPECT_THAT(
      Select("SELECT DESCROPERACAOFIS FROM OPERACAOFIS WHERE CODIGOOPERACAOFIS = 66605"),
      ElementsAre(
          "PR021001 - ICMS - Outros créditos - Crédito presumido previsto no item 1 do Anexo VII do RICMS/2017"));
  EXPECT_THAT(
      Select(
          "SELECT CODIGOGRUPONATUREZARENDIMENTO, DESCRICAO FROM NATUREZARENDIMENTO WHERE CODIGONATUREZARENDIMENTO IN (12001, 18002) ORDER BY 1"),
      ElementsAre("12|Lucro e Dividendo",
                  "18|Prestação de serviços em geral, nos termos do art. 33 da Lei nº 10.833, de 2003"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_12_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
