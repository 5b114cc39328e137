#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_10_1 = DatabaseTest;

TEST_P(Release22_10_1, EventsOfTheStructureTakeIncidence9AndTheirHistorySaysSoOnce) {
  OpenBefore("22.10.1");
  // 901 has no history, 902 has some, that of 903 has incidence 9 already, and 904 is of no structure.
  for (const int event : {901, 902, 903, 904}) {
    Exec(SqlInsert("EVENTO", {{"CODIGOEVENTO", event},
                              {"CODIGOESTRUT", TextoOuNulo(event < 904 ? "04.02.99.01" : "")},
                              {"INCIDESOCIALIRRF", 11},
                              {"TETOREMUN", "0"}}));
  }
  for (const auto& [event, incidence] : {std::pair{902, 11}, {903, 9}}) {
    Exec(SqlInsert("EVENTOHISTORICO", {{"CODIGOEVENTO", event},
                                       {"SEQUENCIA", 4},
                                       {"DATAINICIAL", kDesdeSempre},
                                       {"INCIDESOCIALIRRF", incidence},
                                       {"TETOREMUN", "0"}}));
  }
  RunStep("22.10.1");

  EXPECT_THAT(
      Select("SELECT INCIDESOCIALIRRF FROM EVENTO WHERE CODIGOEVENTO BETWEEN 901 AND 904 ORDER BY CODIGOEVENTO"),
      ElementsAre("9", "9", "9", "11"));
  const Data today = DataAtual();
  EXPECT_THAT(
      Select(Sql(
          "SELECT CODIGOEVENTO, SEQUENCIA, INCIDESOCIALIRRF FROM EVENTOHISTORICO WHERE CODIGOEVENTO BETWEEN 901 AND 904 AND DATAINICIAL = %s ORDER BY 1",
          today.year() / today.month() / 1)),
      ElementsAre("901|1|9", "902|5|9"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_10_1, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
