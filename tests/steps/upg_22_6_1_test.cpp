#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_6_1 = DatabaseTest;

TEST_P(Release22_6_1, TaxesTakeTheFirstFreeVariationAndKeepThoseOfTheirGroup) {
  OpenBefore("22.6.1");
  Exec("INSERT INTO MOEDA VALUES (9, ' Real ')");
  Exec(
      "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO, DESCRIMPOSTO) VALUES (1305, 4, '2.23', 'own')");
  RunStep("22.6.1");

  // Another group has 1303 with the variations 0 and 2.
  EXPECT_THAT(
      Select(
          "SELECT CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOMOEDA, DESCRIMPOSTO FROM IMPOSTO WHERE CODIGOGRUPOIMPOSTO = '2.23' AND CODIGOIMPOSTO <= 1305 ORDER BY 1"),
      ElementsAre("1303|1|9|ICMS - INSUMO IND. ESTRANG. C/REDUÇÃO",
                  "1304|0|9|ICMS 1304 (descrição oficial não incluída)", "1305|4|NULL|own"));
}

TEST_P(Release22_6_1, GuideSettingsKeepTheirCodesAndPanelsAndBanksAreCorrected) {
  OpenBefore("22.6.1");
  for (const int code : {3, 8}) {
    Exec(Sql(
        "INSERT INTO CFGAUTOMGUIAS (CODIGOCONFIG, DESCRICAOCONFIG, PROCESSAREINF, TIPOGUIA, ARREDONDAMENTO, ENVIOAUTOEDOC, DIRETORIO) VALUES (%s, %s, '0', '1', 0, '0', 'd')",
        code, Format("was %d", code)));
  }
  RunStep("22.6.1");

  EXPECT_THAT(Select("SELECT CODIGOCONFIGGUIAAUTOMATIZADA, DESCRICAOCONFIG FROM CFGAUTOMGUIAS ORDER BY 1"),
              ElementsAre("3|was 3", "8|was 8"));
  EXPECT_FALSE(conv->TabelaCampoExiste("CFGAUTOMGUIAS", "CODIGOCONFIG"));
  EXPECT_THAT(
      Select("SELECT NOMEOBJETO FROM CFGUSUARIO WHERE NOMEOBJETO LIKE '%Painel%' AND NOMEOBJETO NOT LIKE '%Jobs%'"),
      ElementsAre("nFrmPainelFeriascxGrid"));
  EXPECT_THAT(Select("SELECT VALORTRANSFELETRONICA FROM BANCO WHERE CODIGOBANCO IN (1, 237) ORDER BY CODIGOBANCO"),
              ElementsAre("5000.00", "3000.00"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_6_1, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
