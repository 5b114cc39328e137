#include "host/values/text.h"
#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Release22_8_2 : public DatabaseTest {
 protected:
  void SetUp() override {
    OpenBefore("22.8.2");
    for (const int operation : {120004, 120021}) {
      Exec(Sql(
          "INSERT INTO OUTRAOPERACAOICMSAC (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, VALOROUTRAOPERACAOFIS, COMPLEMENTO) VALUES (1, 1, %s, '2022-07-31', 1, 999999999999.99, 'd''água {x}')",
          operation));
      Exec(Sql(
          "INSERT INTO INFADICAPURACAOICMSAC VALUES (1, 1, %s, '2022-07-31', 1, 1, 1, '55', '', NULL, 7, '2022-07-04', 1, 10.05, NULL)",
          operation));
      Exec(Sql("INSERT INTO TOTALICMSAC VALUES (1, 1, %s, '2022-07-31', -0.01)", operation));
      Exec(Sql(
          "INSERT INTO TOTALICMSACDEBESPECIAIS VALUES (1, 1, '2022-07-31', %s, 1449, 0, '2022-08-10', 5, NULL, %s, 'A', 'T', NULL, NULL, 0)",
          operation % 100, operation));
    }
  }

  std::string AcreRows() {
    std::string rows;
    for (const char* table :
         {"OUTRAOPERACAOICMSAC", "INFADICAPURACAOICMSAC", "TOTALICMSAC", "TOTALICMSACDEBESPECIAIS"}) {
      rows += host::Join(Select(Format("SELECT * FROM %s ORDER BY CODIGOOPERACAOFIS", table)), "\n") + "\n";
    }
    return rows;
  }
};

TEST_P(Release22_8_2, AcresRowsFollowTheirOperationOrStayWhereItCannotMove) {
  const std::string before = AcreRows();
  Exec(
      "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) VALUES (120034, 'own', 16)");
  EXPECT_NE(ErrorOf([&] { RunStep("22.8.2"); }), "");
  EXPECT_EQ(AcreRows(), before);

  Exec("DELETE FROM OPERACAOFIS WHERE CODIGOOPERACAOFIS = 120034");
  RunStep("22.8.2");
  EXPECT_EQ(AcreRows(), host::ReplaceAll(before, "120021", "120034"));
  EXPECT_THAT(Select("SELECT CODIGOOPERACAOFIS FROM OPERACAOFIS WHERE CODIGOOPERACAOFIS IN (120021, 120034)"),
              ElementsAre("120034"));

  // The old code comes back when its release is run again.
  Exec(
      "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) VALUES (120021, 'E115', 1201)");
  EXPECT_EQ(ErrorOf([&] { RunStep("22.8.2"); }), "");
}

INSTANTIATE_TEST_SUITE_P(, Release22_8_2, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
