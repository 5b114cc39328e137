#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release21_11_0 = DatabaseTest;

TEST_P(Release21_11_0, MovesTheWorkCardDateAndNumbersTheRiskFactors) {
  OpenBefore("21.11.0");
  Exec(
      "INSERT INTO DADOSNAOOBRIGATORIOSADMISSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, EXPEDCTPS) VALUES (1, 1, DATE '1998-06-01')");
  for (const int company : {1, 2})
    Exec(SqlInsert("DADOSOBRIGATORIOSADMISSAO", {{"CODIGOEMPRESA", company}, {"CODIGOFUNCCONTR", 1}}));

  const auto insert = [&](std::string_view table, std::vector<Atribuicao> values) {
    values.insert(values.end(), {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"DATALAUDO", 2021y / 8 / 2}});
    Exec(SqlInsert(table, values));
  };
  for (const int seq : {4, 3}) {
    insert("LAUDOMEDICOSST", {{"CODIGOFATORRISCO", "01.09.003"},
                              {"SEQ", seq},
                              {"TIPOAVALIACAO", 1},
                              {"UTILIZAEPI", 1},
                              {"MEDIDAPROTECAOEPC", 1},
                              {"EPIEFICAZ", "1"}});
  }
  insert("LAUDOMEDICOSSTAMBIENTE", {{"CODIGOAMBIENTETRAB", 1}});
  for (const char* factor : {"01.09.003", "01.19.008"}) {
    insert("LAUDOMEDICOSSTAMBFATRISCO", {{"CODIGOAMBIENTETRAB", 1}, {"CODIGOFATORRISCO", factor}});
  }

  RunStepWithRecovery("21.11.0");
  RunStep("21.11.0");

  EXPECT_THAT(Select("SELECT EXPEDCTPS FROM DADOSOBRIGATORIOSADMISSAO ORDER BY CODIGOEMPRESA"),
              ElementsAre("1998-06-01", "NULL"));
  EXPECT_THAT(Select("SELECT SEQ FROM LAUDOMEDICOSSTAMBFATRISCO ORDER BY CODIGOFATORRISCO"), ElementsAre("3", "0"));
}

INSTANTIATE_TEST_SUITE_P(, Release21_11_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
