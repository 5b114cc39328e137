#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_1_1 = DatabaseTest;

TEST_P(Release22_1_1, QueuesTheLowestEstablishmentAndAStandInNeverReplacesAStoredAnnexText) {
  OpenBefore("22.1.1");
  Inserir(*conv, "CFGESTABFIS", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}});
  for (const auto& [establishment, month] : {std::pair{2, 1}, {1, 1}, {2, 2}}) {
    Exec(Sql("INSERT INTO SIMPLESNACIONALFILATRANSMIT VALUES (1, %0:s, %1:s, %0:s)", establishment, 2022y / month / 1));
  }
  Exec("INSERT INTO ANEXORS VALUES (3, 169, 'Texto gravado')");

  RunStep("22.1.1");

  EXPECT_THAT(Select("SELECT COMPETENCIA, STATUS FROM SIMPLESNACIONALFILATRANSMIT ORDER BY 1"),
              ElementsAre("2022-01-01|1", "2022-02-01|2"));
  EXPECT_THAT(
      Select(
          "SELECT DESCRANEXO FROM ANEXORS WHERE TIPOANEXO = 3 AND CODIGOANEXO IN (168, 169, 189) ORDER BY CODIGOANEXO"),
      ElementsAre("LIVRO I,ART.32,CLXI. CARNES/BATATAS CONG.IMP.", "Texto gravado",
                  "L.I,189 (descrição oficial não incluída)"));
  EXPECT_THAT(
      Select("SELECT CODIGOOPERACAOFIS FROM OPERACAOFISAJUSTE WHERE CODIGOAJUSTE = '030003' AND SIGLAESTADO = 'RS'"),
      ElementsAre("74730"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_1_1, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
