#include "framework/filtros.h"

#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Filters = DatabaseTest;

TEST_P(Filters, SelectExactlyTheRowsWithThoseValues) {
  OpenEmpty();
  CriarTabela(*conv, "T", {{"ID", ftInteger}, {"CODIGO", ftString, 20}}, "ID");
  int id = 0;
  for (const Variant& codigo : std::vector<Variant>{"1001", "01001", "d'água", Null}) {
    Exec(SqlInsert("T", {{"ID", ++id}, {"CODIGO", codigo}}));
  }
  const auto where = [&](const std::string& condition) {
    return Select("SELECT ID FROM T WHERE " + condition + " ORDER BY 1");
  };

  EXPECT_THAT(where(FilterInterval("CODIGO", "1001;1002")), ElementsAre("1"));
  EXPECT_THAT(where(FilterInterval("CODIGO", "d'água;01001")), ElementsAre("2", "3"));
  EXPECT_THAT(where(FilterInterval("CODIGO", "")), IsEmpty());
  for (const auto& linha : ExecutarSQL("SELECT ID, CODIGO FROM T")) {
    EXPECT_THAT(where(ValorParaFiltro(linha, "CODIGO")), ElementsAre(linha.FieldByName("ID").AsString()));
  }
}

INSTANTIATE_TEST_SUITE_P(, Filters, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
