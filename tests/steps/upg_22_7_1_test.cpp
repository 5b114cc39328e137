#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_7_1 = DatabaseTest;

TEST_P(Release22_7_1, OnlyTheOldMatrinacIsDiscarded) {
  OpenBefore("22.7.1");
  Exec(
      "INSERT INTO MATRINAC (CODIGOEMPRESA, CODIGOESTAB, CODIGOPRODUTO, CODPRODINTERNOMATRINAC) VALUES (1, 1, 1, 'old')");
  RunStep("22.7.1");
  Exec(
      "INSERT INTO MATRINAC (CODIGOEMPRESA, CODIGOESTAB, CODIGOPESSOA, CODIGOPRODUTONFE, CODIGOPRODUTO) VALUES (1, 1, 1, 'new', 2)");
  RunStep("22.7.1");

  EXPECT_THAT(Select("SELECT CODIGOPRODUTONFE FROM MATRINAC"), ElementsAre("new"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_7_1, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
