#include "tests/support/database_test.h"
#include "tests/support/recording.h"

namespace hublo::test {
namespace {

using Release21_10_0 = DatabaseTest;

TEST_P(Release21_10_0, MovesItsDataOnce) {
  OpenBefore("21.10.0");
  // One of the two history rows has been copied already.
  Exec("DELETE FROM ESTABHISTORICOSOC");
  CriarTabela(*conv, "EMPRESAHISTORICOSOC",
              {{"CODIGOEMPRESA", ftSmallint}, {"CODIGOSOCIO", ftSmallint}, {"DATAHISTORICO", ftDate}},
              "CODIGOEMPRESA, CODIGOSOCIO, DATAHISTORICO");
  for (const auto& [table, partner] : {std::pair{"ESTAB", 1}, {"ESTAB", 2}, {"EMPRESA", 1}}) {
    Exec(SqlInsert(Format("%sHISTORICOSOC", table),
                   {{"CODIGOEMPRESA", 1}, {"CODIGOSOCIO", partner}, {"DATAHISTORICO", 2020y / 1 / 1}}));
  }

  RunStepWithRecovery("21.10.0");
  EXPECT_THAT(Select("SELECT ALIQUOTA, COUNT(*) FROM ALIQINTERESTADUALORIGEMDEST GROUP BY ALIQUOTA ORDER BY 1"),
              ElementsAre("7.00|126", "12.00|576"));
  Exec("UPDATE ALIQINTERESTADUALORIGEMDEST SET ALIQUOTA = 4 WHERE UFORIGEM = 'SP' AND UFDESTINO = 'MG'");
  RunStep("21.10.0");

  EXPECT_THAT(Select("SELECT UFORIGEM, UFDESTINO, ALIQUOTA FROM ALIQINTERESTADUALORIGEMDEST"
                     " WHERE UFORIGEM IN ('ES', 'SP') AND UFDESTINO IN ('ES', 'MG') ORDER BY 1, 2"),
              ElementsAre("ES|MG|12.00", "SP|ES|7.00", "SP|MG|4.00"));
  EXPECT_THAT(Select("SELECT CODIGOSOCIO FROM EMPRESAHISTORICOSOC ORDER BY 1"), ElementsAre("1", "2"));
  EXPECT_THAT(
      Select(
          "SELECT CODIGOOPERACAOFIS, VALOROUTRAOPERACAOFIS, VALORCREDAPROPRIADO FROM OUTRAOPERACAOICMSGO ORDER BY 1"),
      ElementsAre("39918|75.00|NULL", "39990|0.00|310.50"));
  EXPECT_THAT(Select("SELECT TIPOGUIA FROM CALCAUTOARQEDOC ORDER BY ETAPA"), ElementsAre("0", "1", "2", "0"));
  EXPECT_THAT(
      Select(
          "SELECT TIPOEVENTO, ORIGEMGPS, CODIGOEVENTOESOCIAL, INCIDESOCIALCP FROM SERVICOTERC WHERE CODIGOSERVICO = 9062"),
      ElementsAre("4|1|NULL|NULL"));
  EXPECT_EQ(Select("SELECT CODIGOEVENTO, DESCREVENTO, INCIDESOCIALIRRF, DATAHORALCTO FROM EVENTOHISTORICO ORDER BY 1"),
            Select("SELECT CODIGOEVENTO, DESCREVENTO, INCIDESOCIALIRRF, DATAHORALCTO FROM EVENTO ORDER BY 1"));
}

TEST_P(Release21_10_0, CreatesWhatAStoppedRunLeftMissing) {
  OpenBefore("21.10.0");
  conv->DeletarIndice("FKIMPPORTALESOCIALS1020EMP");
  conv->DeletarCONSTRAINTS("TOTALICMSPR", "TOTALICMSPRCFGESTABFIS");
  Exec("DELETE FROM SERVICOTERC WHERE CODIGOSERVICO = 9062");

  RunStep("21.10.0");

  for (const char* key :
       {"FKIMPPORTALESOCIALS1020EMP", "FKIMPPORTALESOCIALS1040EMP", "FKTOTALICMSPRCFGESTABFIS", "FKSPEDFISK301300"}) {
    EXPECT_TRUE(conv->CONSTRAINTSExiste(key)) << key;
  }
  EXPECT_FALSE(conv->CONSTRAINTSExiste("SPEDFISK301300"));
  EXPECT_FALSE(conv->INDICEExiste("IXPESSOACHAVE"));
  EXPECT_THAT(Select("SELECT TIPOEVENTO, ORIGEMGPS FROM SERVICOTERC WHERE CODIGOSERVICO = 9062"), ElementsAre("4|1"));
}

TEST(Release21_10_0OnOracle, RepairsTheIndexes) {
  Recording oracle(TTipoCon::Oracle);
  oracle.UpgradeUntil("21.10.0");
  EXPECT_THAT(oracle.RunStep("21.10.0"), Contains(testing::ContainsRegex("INDEX IXPESSOACHAVE .*CODIGOPESSOA DESC")));
}

INSTANTIATE_TEST_SUITE_P(, Release21_10_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
