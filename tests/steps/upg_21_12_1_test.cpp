#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Release21_12_1 : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("21.12.1"); }
};

TEST_P(Release21_12_1, AnAgreementKeepsItsLawsuit) {
  Exec(Sql(
      "INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, CODIGOSINDICATO, DATAHOMOLOGACAO, OBSERVACAO, COMPETINI, COMPETFIM, PERCAJUSTESAL)"
      " VALUES (7, 1, %0:s, 'Acordo', %0:s, %0:s, 5)",
      2021y / 5 / 1));
  Exec("INSERT INTO SINDDISSIDIOOUTINF VALUES (7, '123', 2021, '2A')");

  RunStepWithRecovery("21.12.1");
  RunStep("21.12.1");

  EXPECT_THAT(
      Select(
          "SELECT CODIGOSINDDISSIDIO, PROCESSO, PROCESSOANO, VARAJCJ FROM SINDDISSIDIO WHERE CODIGOSINDDISSIDIO IN (0, 7) ORDER BY 1"),
      ElementsAre("0|NULL|NULL|NULL", "7|123|2021|2A"));
}

TEST_P(Release21_12_1, DeletesInvalidS2240TransactionsAndOnlyTheAssessmentsThatDisagreeWithTheHistory) {
  struct Case {
    const char* what;
    int contract;
    int position;
    int establishment;
    const char* classification;
    bool kept;
  };
  // Contract 1 went from position 909 to 903; contract 2 from establishment 2 and "2.01" to 1 and "1.02".
  constexpr Case kCases[] = {
      {"the position in force", 1, 903, 1, "1.01", true},
      {"a position never held", 1, 901, 1, "1.01", false},
      {"the place in force", 2, 909, 1, "1.02", true},
      {"an establishment never worked in", 1, 903, 2, "1.01", false},
      {"a classification never held", 2, 909, 1, "1.01", false},
      {"no history", 3, 901, 1, " ", true},
      {"a position that the report does not name", 3, 903, 1, " ", false},
  };
  // Each case has a report of its own, told by its year.
  const auto report = [&](const Case& row) {
    return std::chrono::year(2021 + static_cast<int>(&row - kCases)) / 1 / 1;
  };
  for (const Case& row : kCases) {
    const auto insert = [&](std::string_view table, std::vector<Atribuicao> values) {
      values.insert(values.end(), {{"CODIGOEMPRESA", 1},
                                   {"CODIGOESTAB", row.establishment},
                                   {"CODIGOAMBIENTETRAB", 1},
                                   {"DATALAUDO", report(row)}});
      Exec(SqlInsert(table, values));
    };
    insert("LAUDOMEDICOSSTAMBIENTE", {});
    if (row.contract == 3) insert("LAUDOMEDICOSSTAMBCARGO", {{"CODIGOCARGO", 901}});
    insert("LAUDOMEDICOSSTFUNC", {{"CODIGOFUNCCONTR", row.contract},
                                  {"CODIGOCARGO", row.position},
                                  {"CLASSIFORGAN", row.classification},
                                  {"DATAINICIOCONDICAO", 2021y / 10 / 13}});
  }

  RunStepWithRecovery("21.12.1");

  for (const Case& row : kCases) {
    EXPECT_EQ(nDMSQLDataSet.PegarTemRegistro("LAUDOMEDICOSSTFUNC", "DATALAUDO", Sql("DATALAUDO = %s", report(row))),
              row.kept)
        << row.what;
  }
  // 6 is a valid S-2240, 7 an invalid one, and 104 an invalid transaction of another event.
  for (const char* table : {"ESOCIALTRANSACAO", "ESOCIALDADOS"}) {
    EXPECT_THAT(
        Select(Format(
            "SELECT DISTINCT CODIGOESOCIALTRANSACAO FROM %s WHERE CODIGOESOCIALTRANSACAO IN (6, 7, 104) ORDER BY 1",
            table)),
        ElementsAre("6", "104"))
        << table;
  }
}

TEST_P(Release21_12_1, AFailedCleanupDeletesNothingAndSwitchesTheTriggerBackOn) {
  conv->DeletarTabela("LAUDOMEDICOSSTAMBCARGO");

  EXPECT_NE(ErrorOf([&] { RunStep("21.12.1"); }), "");

  EXPECT_THAT(Select("SELECT EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 7"), ElementsAre("S-2240"));
  EXPECT_THAT(
      Select(
          OnFirebird()
              ? "SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = 'ESOCIALTRANSACAOBD' AND RDB$TRIGGER_INACTIVE = 0"
              : "SELECT 1 FROM pg_trigger WHERE tgname = 'esocialtransacaobd' AND tgenabled = 'O'"),
      ElementsAre("1"));
}

INSTANTIATE_TEST_SUITE_P(, Release21_12_1, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
