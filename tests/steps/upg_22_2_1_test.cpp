#include "host/platform/clock.h"
#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Release22_2_1 : public DatabaseTest {
 protected:
  void SetUp() override {
    OpenBefore("22.2.1");
    host::SetClock(std::chrono::local_days(2022y / 2 / 17));
  }
  void TearDown() override { host::SetClock(std::nullopt); }
  Lines Regimes() { return Select("SELECT REGIMEPREV, REGIMETRAB FROM DADOSOBRIGATORIOSADMISSAO"); }
};

TEST_P(Release22_2_1, MovesTheRegimesWithTheirNullsAndFinishesAfterAStopBetweenTheDrops) {
  Exec("INSERT INTO DADOSOBRIGATORIOSADMISSAO (CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (1, 1)");
  Exec("INSERT INTO DADOSNAOOBRIGATORIOSADMISSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, REGIMETRAB) VALUES (1, 1, 2)");
  RunStepWithRecovery("22.2.1");
  EXPECT_THAT(Regimes(), ElementsAre("NULL|2"));

  conv->CriarCampo("DADOSNAOOBRIGATORIOSADMISSAO", {"REGIMETRAB", ftSmallint});
  RunStep("22.2.1");
  EXPECT_THAT(Regimes(), ElementsAre("NULL|2"));
  EXPECT_FALSE(conv->TabelaCampoExiste("DADOSNAOOBRIGATORIOSADMISSAO", "REGIMETRAB"));
}

TEST_P(Release22_2_1, MigratesIncidencesOnlyUnderTheSimplifiedLayout) {
  const auto history = [&] {
    return Select(
        "SELECT CODIGOEVENTO, SEQUENCIA, DATAINICIAL, INCIDESOCIALIRRF, INCIDESOCIALCP, ALTERACAOESOCIAL, DATAHORALCTO"
        " FROM EVENTOHISTORICO WHERE CODIGOEVENTO IN (5, 30, 34) ORDER BY 1, 2");
  };
  // Event 5 has no incidence, 30 a listed structure and a change of this month, 34 neither.
  Exec("UPDATE EVENTO SET INCIDESOCIALIRRF = 0 WHERE CODIGOEVENTO = 5");
  Exec("UPDATE EVENTO SET DATAHORALCTO = TIMESTAMP '2022-02-03 14:35:00', INCIDESOCIALCP = NULL");
  for (const char* table : {"EVENTO", "EVENTOHISTORICO"})
    Exec(SqlUpdate(table, {{"DATAINICIAL", 2022y / 2 / 1}}, {{"CODIGOEVENTO", 30}}));
  const Lines before = history();
  ASSERT_EQ(before.size(), 3U);

  Exec("UPDATE OPCAOSISTEMA SET VERSAOLEIAUTEESOCIAL = 6");
  RunStep("22.2.1");
  EXPECT_EQ(history(), before);

  Exec("UPDATE OPCAOSISTEMA SET VERSAOLEIAUTEESOCIAL = NULL");
  Exec("UPDATE LAYOUTARQCONTABILIZACAO SET DESCRLAYOUT = 'Editado' WHERE CODIGOLAYOUTCONTABILIZACAO = -1");
  RunStep("22.2.1");
  EXPECT_THAT(history(), ElementsAre(before[0], "5|2|2022-02-01|9|NULL|7|2022-02-03 14:35:00",
                                     "30|1|2022-02-01|9|NULL|7|2022-02-03 14:35:00", before[2]));
  EXPECT_THAT(Select("SELECT INCIDESOCIALIRRF, DATAINICIAL FROM EVENTO WHERE CODIGOEVENTO = 5"),
              ElementsAre("9|2022-02-01"));
  EXPECT_THAT(Select("SELECT DESCRLAYOUT FROM LAYOUTARQCONTABILIZACAO WHERE CODIGOLAYOUTCONTABILIZACAO = -1"),
              ElementsAre("Editado"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_2_1, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
