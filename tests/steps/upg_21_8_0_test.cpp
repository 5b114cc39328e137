#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Release21_8_0 : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("21.8.0"); }
  void Upgrade() { RunStep("21.8.0"); }
};

TEST_P(Release21_8_0, CostIndicatorsTakeTheDatabasesOwnEventsAndContractTypes) {
  // Like the sample's event 2, these are overtime. The last two are not of the kind that the rules ask for.
  for (const char* event : {"9002, '1', '0'", "9001, '1', '0'", "9003, '1', NULL", "9004, '0', '0'"}) {
    Exec(Format(
        "INSERT INTO EVENTO (CODIGOEVENTO, GRAVAREVENTO, EVENTOFORMARBASES, CODIGOESTRUT, TIPOEVENTO) VALUES (%s, '01.01.08.01', 1)",
        event));
  }
  Upgrade();
  EXPECT_THAT(Select("SELECT SEQ, TIPO, CODIGOEVENTO, TIPOPREVIDSOCIAL, TIPOACAO FROM CFGLAYOUTCUSTOINDDET"
                     " WHERE CODIGOCFGLAYOUTCUSTOIND = 2 ORDER BY 1"),
              ElementsAre("1|7|NULL|10|1", "2|1|2|NULL|2", "3|1|9001|NULL|2", "4|1|9002|NULL|2"));
  EXPECT_THAT(Select("SELECT COUNT(*) FROM CFGLAYOUTCUSTOINDDET WHERE CODIGOEVENTO IS NULL"), ElementsAre("28"));
  EXPECT_THAT(Select("SELECT CODIGOGRUPOTIPOCONTR, CODIGOTIPOCONTR FROM GRUPOTIPOCONTRATODET ORDER BY 1, 2"),
              ElementsAre("1|1", "1|2", "2|3", "3|4"));
}

TEST_P(Release21_8_0, ALayoutOfTheUsersOwnKeepsTheDefaultOnesOut) {
  Exec("INSERT INTO LAYOUTCUSTOINDFOLHA (CODIGOLAYOUTCUSTOINDFOLHA, DESCRICAO) VALUES (9, 'Meu')");
  Upgrade();
  EXPECT_THAT(Select("SELECT DESCRICAO FROM LAYOUTCUSTOINDFOLHA"), ElementsAre("Meu"));
}

// Company 3 names no partner.
TEST_P(Release21_8_0, EveryRegisteredResponsiblePartnerEntersTheHistory) {
  const auto history = [&] { return Select("SELECT * FROM ESTABHISTORICOSOC ORDER BY 1"); };
  Upgrade();
  EXPECT_THAT(history(), ElementsAre("1|1|1900-12-31"));

  Exec("UPDATE CFGEMPRESALOM SET SOCIORESPCNPJ = 1 WHERE CODIGOEMPRESA = 2");
  Upgrade();
  EXPECT_THAT(history(), ElementsAre("1|1|1900-12-31", "2|1|1900-12-31"));
}

TEST_P(Release21_8_0, ReductionsSurviveTheirNewTypeAndOneThatDoesNotFitStopsTheStepUntilTheUserMendsIt) {
  const auto reductions = [&] {
    return Select("SELECT REDUCAOICMS FROM GRADETRIBUTARIAEXCECAO ORDER BY CODIGOCARACTERISTICA");
  };
  int characteristic = 0;
  for (const char* reduction : {"33.33", "99.99", "100"}) {
    Exec(Format(
        "INSERT INTO GRADETRIBUTARIAEXCECAO (CODIGOEMPRESA, CODIGOESTAB, CODIGOPRODUTO, CLASSEFISCAL, SIGLAESTADO, CODIGOCFOP,"
        " CODIGOPESSOA, CODIGOCARACTERISTICA, REDUCAOICMS, DATAATUALIZACAO)"
        " VALUES (1, 1, 1, 1, 'SC', 5101, 1, %d, %s, CURRENT_DATE)",
        ++characteristic, reduction));
  }

  EXPECT_THAT(ErrorOf([&] { Upgrade(); }), HasSubstr("(1, 1, 1, 1, SC, 5101, 1, 3, 100.00)"));
  EXPECT_THAT(reductions(), ElementsAre("33.33", "99.99", "100.00"));

  Exec("UPDATE GRADETRIBUTARIAEXCECAO SET REDUCAOICMS = 99.99 WHERE CODIGOCARACTERISTICA = 3");
  Upgrade();
  Upgrade();
  EXPECT_THAT(reductions(), ElementsAre("33.330", "99.990", "99.990"));
}

INSTANTIATE_TEST_SUITE_P(, Release21_8_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
