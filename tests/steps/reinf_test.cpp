#include "conversion/shared/reinf.h"
#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class ReinfMove : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("21.3.0"); }

  void Store(int transaction, std::string_view event, const std::vector<Atribuicao>& values) {
    Exec(Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO) VALUES (2, %s, %s)",
             transaction, event));
    for (const auto& [name, value] : values)
      Exec(Sql("INSERT INTO ESOCIALDADOS VALUES (2, %s, %s, %s)", transaction, name, value));
  }
  Lines Unmoved() {
    return Select(
        "SELECT DISTINCT CODIGOESOCIALTRANSACAO FROM ESOCIALDADOS WHERE CODIGOESOCIALTRANSACAO > 100 ORDER BY 1");
  }
};

TEST_P(ReinfMove, MovesEveryCompleteTransactionExactlyAndLeavesTheRest) {
  Store(201, "R-1070", {{"CODIGOPROCESSOJUDADM", "7"}, {"DATAINICIALVAL", ""}});
  Store(204, "R-1070", {{"CODIGOPROCESSOJUDADM", "8"}, {"TIPOPROCESSO", "2"}, {"NUMEROPROC", "Ação nº 1234567890123"}});
  Store(205, "R-1070", {{"CODIGOPROCESSOJUDADM", "9"}, {"TIPOPROCESSO", "70000"}});
  Store(202, "R-9000", {{"COMPET", "01/02/2021"}, {"CODIGOESOCIALTRANSACAO", "202102011030000017"}, {"OUTRO", "x"}});
  Store(203, "R-2040", {{"CODIGOESTAB", "1"}, {"COMPETENCIA", " "}});
  const std::pair<const char*, Lines> expected[] = {
      {"1000", {"1|101|1", "2|101|1"}},
      {"1070",
       {"1|202102011030000017|1|2|00012345620204047200|2021-01-01|2021-12-31", "2|201|7|NULL|NULL|NULL|NULL",
        "2|204|8|2|Ação nº 1234567890123|NULL|NULL"}},
      {"2010", {"1|103|1|2021-01-01|1"}},
      {"2020", {"1|105|1|1|2021-01-01"}},
      {"2030", {"1|106|1|2021-01-01|1"}},
      {"2040", {"1|107|1|2021-01-01"}},
      {"2050", {"1|108|1|2021-01-01"}},
      {"2055", {"1|110|1|2021-01-01|3|333.333.333-33"}},
      {"2060", {"1|111|1|2021-01-01|NULL"}},
      {"2098", {"1|112|2021-01-01"}},
      {"2099", {"1|113|2021-01-01|R-2010;R-2020"}},
      {"9000", {"1|114|2021-01-01|103|R-2010", "2|202|2021-02-01|202102011030000017|NULL"}},
  };

  for (const auto& event : TnReinfEventoEnum::Membros()) MoverDadosReinf(*conv, event.membro);

  for (const auto& [number, rows] : expected) {
    EXPECT_EQ(Select(Format("SELECT * FROM ESOCIALDADOSR%s ORDER BY 1, 2", number)), rows) << number;
  }
  // A process whose number is too long or whose type is no small number keeps its values as they were entered.
  EXPECT_THAT(Unmoved(), ElementsAre("102", "104", "109", "203", "205"));
  EXPECT_THAT(Select("SELECT CAMPO, VALOR FROM ESOCIALDADOS WHERE CODIGOESOCIALTRANSACAO = 102 ORDER BY 1"),
              ElementsAre("CODIGOPROCESSOJUDADM|1", "NUMEROPROC|0001234-56.2020.4.04.7200", "TIPOPROCESSO|Judicial"));
  EXPECT_THAT(messages, Contains(HasSubstr("transação 102 da empresa 1 (R-1070)")));
  EXPECT_THAT(messages, Contains(HasSubstr("transação 205 da empresa 2 (R-1070)")));
  EXPECT_THAT(
      Select("SELECT EVENTO FROM ESOCIALPRECED WHERE ESCRITURACAO = 2 AND UTILIZANOVAESTRUTURADADOS = 0 ORDER BY 1"),
      ElementsAre("R-2070", "R-3010", "R-5001"));
}

TEST_P(ReinfMove, AValueThatDoesNotFitMovesAndMarksNothing) {
  const Lines before = Unmoved();
  Store(201, "R-2050", {{"CODIGOESTAB", "70000"}, {"COMPETENCIA", "01/02/2021"}});

  EXPECT_NE(ErrorOf([&] { MoverDadosReinf(*conv, TneReinfEvento::R2050); }), "");

  EXPECT_THAT(Select("SELECT * FROM ESOCIALDADOSR2050"), IsEmpty());
  EXPECT_THAT(Unmoved(), testing::IsSupersetOf(before));
  EXPECT_THAT(Select("SELECT UTILIZANOVAESTRUTURADADOS FROM ESOCIALPRECED WHERE EVENTO = 'R-2050'"), ElementsAre("0"));
}

INSTANTIATE_TEST_SUITE_P(, ReinfMove, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
