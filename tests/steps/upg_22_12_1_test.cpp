#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Release22_12_1 = DatabaseTest;

constexpr std::string_view kSchedules =
    "SELECT C.CODIGOJOBCFG, A.PERIODICIDADE, A.DATAINICIAL, C.DATAHORAPROXEXEC, P.VALOR FROM JOBCONFIGURACAO C"
    " JOIN JOBAGENDA A ON A.CODIGOJOB = C.CODIGOJOB AND A.CODIGOJOBAGENDA = C.CODIGOJOBAGENDA"
    " JOIN JOBCONFIGURACAODETPARAM P ON P.CODIGOJOB = C.CODIGOJOB AND P.CODIGOJOBCFG = C.CODIGOJOBCFG"
    " WHERE C.CODIGOJOBCFG > 900 ORDER BY 1";

TEST_P(Release22_12_1, DailySchedulesOfEcacBecomeMonthlyAllOrNone) {
  OpenBefore("22.12.1");
  Exec("UPDATE JOBPARAMETRO SET PARAMETRO = 'OUTRO' WHERE PARAMETRO = 'PPERIDOCOMPETENCIA'");
  Exec("INSERT INTO JOBPARAMETRO (CODIGOJOBPARAMETRO, PARAMETRO) VALUES (900, 'AINDANAO')");
  const struct {
    int job, configuracao, agenda, periodicidade;
    const char* inicio;
    const char* proxima;
  } kCases[] = {
      {13, 901, 901, 0, "DATE '2022-11-17'", "TIMESTAMP '2022-12-15 08:30:45'"},
      {13, 902, 901, 0, "DATE '2022-11-17'", "TIMESTAMP '2023-01-31 23:59:59'"},
      {13, 903, 903, 0, "NULL", "NULL"},
      {13, 904, 904, 1, "DATE '2022-11-17'", "NULL"},
      {3, 905, 905, 0, "DATE '2022-11-17'", "NULL"},
  };
  for (const auto& [job, configuracao, agenda, periodicidade, inicio, proxima] : kCases) {
    Inserir(*conv, "JOBAGENDA",
            {{"CODIGOJOB", job},
             {"CODIGOJOBAGENDA", agenda},
             {"PERIODICIDADE", periodicidade},
             {"DATAINICIAL", Expressao{inicio}}});
    Inserir(*conv, "JOBCONFIGURACAO",
            {{"CODIGOJOB", job},
             {"CODIGOJOBCFG", configuracao},
             {"CODIGOJOBAGENDA", agenda},
             {"DATAHORAPROXEXEC", Expressao{proxima}}});
    Exec(Sql("INSERT INTO JOBCONFIGURACAODET (CODIGOJOB, CODIGOJOBCFG, CODIGOJOBOBJETO) VALUES (%s, %s, 1)", job,
             configuracao));
    Exec(Sql(
        "INSERT INTO JOBCONFIGURACAODETPARAM (CODIGOJOB, CODIGOJOBCFG, CODIGOJOBOBJETO, CODIGOJOBPARAMETRO, VALOR) VALUES (%s, %s, 1, 900, '1')",
        job, configuracao));
  }
  const Lines before = Select(kSchedules);

  RunStepWithRecovery("22.12.1");
  EXPECT_EQ(Select(kSchedules), before) << "without the parameter of the period";

  Exec("UPDATE JOBPARAMETRO SET PARAMETRO = 'PPERIDOCOMPETENCIA' WHERE CODIGOJOBPARAMETRO = 900");
  Exec("ALTER TABLE JOBAGENDA ADD CONSTRAINT RECUSA CHECK (CODIGOJOBAGENDA <> 903 OR PERIODICIDADE = 0)");
  EXPECT_THAT(ErrorOf([&] { RunStep("22.12.1"); }), HasSubstr("Erro ao converter periodicidade!\r\n"));
  EXPECT_EQ(Select(kSchedules), before) << "after a failure";

  Exec("ALTER TABLE JOBAGENDA DROP CONSTRAINT RECUSA");
  RunStep("22.12.1");
  EXPECT_THAT(Select(kSchedules),
              ElementsAre("901|2|2022-11-01|2023-01-01 08:30:00|2", "902|2|2022-11-01|2023-02-01 23:59:00|2",
                          "903|2|NULL|NULL|2", "904|1|2022-11-17|NULL|1", "905|0|2022-11-17|NULL|1"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_12_1, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
