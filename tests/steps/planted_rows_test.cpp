#include "tests/support/database_test.h"

// Rows that a user would have, planted before the steps that reshape their tables, and read back after them.
namespace hublo::test {
namespace {

struct Planted {
  const char* what;
  /// The steps that run, in order.
  std::vector<std::string_view> releases;
  /// Statements run just before the first of them.
  std::vector<std::string> rows;
  const char* query;
  Lines expected;
};

std::string Assessment(int contract, int establishment, int position, Data report, std::vector<Atribuicao> more = {}) {
  more.insert(more.begin(), {{"CODIGOEMPRESA", 1},
                             {"CODIGOESTAB", establishment},
                             {"CODIGOAMBIENTETRAB", 1},
                             {"DATALAUDO", report},
                             {"CODIGOFUNCCONTR", contract},
                             {"CODIGOCARGO", position}});
  return SqlInsert("LAUDOMEDICOSSTFUNC", more);
}

std::string Environment(int establishment, Data report) {
  return SqlInsert(
      "LAUDOMEDICOSSTAMBIENTE",
      {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", establishment}, {"CODIGOAMBIENTETRAB", 1}, {"DATALAUDO", report}});
}

/// A special debit of Roraima's ICMS, as 22.8.1 creates the table, with its mark of the assessment.
std::string SpecialDebit(int seq, const Variant& generated) {
  return SqlInsert("TOTALICMSRRDEBESPECIAIS", {{"CODIGOEMPRESA", 1},
                                               {"CODIGOESTAB", 1},
                                               {"DATALCTOFIS", 2022y / 9 / 30},
                                               {"SEQ", seq},
                                               {"CODIGOIMPOSTO", 1449},
                                               {"VARIACAOIMPOSTO", 0},
                                               {"DATAVCTODEBITO", 2022y / 10 / 10},
                                               {"VALORDEBITO", 100},
                                               {"CODIGOOPERACAOFIS", 42902},
                                               {"AJUSTESPED", "RR000001"},
                                               {"TIPOTABELASPED", "5.2"},
                                               {"GERADOAPURACAO", generated}});
}

/// An assessment as 21.12.1 finds it, on a report of the day its condition starts.
std::vector<std::string> AssessmentFrom(Data start, int contract, int establishment, int position,
                                        std::string_view classification) {
  return {Environment(establishment, start),
          Assessment(contract, establishment, position, start,
                     {{"CLASSIFORGAN", classification}, {"DATAINICIOCONDICAO", start}})};
}

std::vector<Planted> Cases() {
  // In the sample, contract 1 of company 1 holds position 909 from 2016-03-01 and 903 from 2018-01-01; contract 2
  // works in establishment 2 as "2.01" from 2019-06-03 and in establishment 1 as "1.02" from 2020-11-01.
  constexpr std::string_view kAssessments =
      "SELECT CODIGOFUNCCONTR, CODIGOESTAB, CODIGOCARGO, CLASSIFORGAN FROM LAUDOMEDICOSSTFUNC";
  std::vector<Planted> cases = {
      {"the work-card date of an employee without mandatory admission data",
       {"21.11.0"},
       {"INSERT INTO DADOSNAOOBRIGATORIOSADMISSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, EXPEDCTPS)"
        " VALUES (1, 2, DATE '2019-05-20')"},
       "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, EXPEDCTPS FROM DADOSOBRIGATORIOSADMISSAO",
       {"1|2|2019-05-20"}},
      {"the regimes of an employee without mandatory admission data",
       {"22.2.1"},
       {"INSERT INTO DADOSNAOOBRIGATORIOSADMISSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, REGIMEPREV, REGIMETRAB)"
        " VALUES (1, 2, 1, 2)",
        "INSERT INTO DADOSNAOOBRIGATORIOSADMISSAO (CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (2, 1)"},
       "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, REGIMEPREV, REGIMETRAB FROM DADOSOBRIGATORIOSADMISSAO",
       {"1|2|1|2"}},
      {"the kind of login that the automatic Simples routine of a company used",
       {"22.2.1"},
       {"INSERT INTO CFGAUTOSNACIONAL VALUES (1, 'Rotina mensal', '2;3')",
        "INSERT INTO CFGAUTOSNACIONALEMPRESA VALUES (1, 1)", "INSERT INTO CFGAUTOSNACIONALTRANSMIT VALUES (1, 2)"},
       "SELECT CODIGOEMPRESA, TIPOLOGIN FROM OPCAOSSIMPLESFEDERAL ORDER BY 1",
       {"1|2", "1|2"}},
      {"what Roraima's assessment generated, among its special debits",
       {"22.8.2"},
       {SpecialDebit(1, 1), SpecialDebit(2, Null)},
       "SELECT SEQ, ORIGEMDADO FROM TOTALICMSRRDEBESPECIAIS ORDER BY SEQ",
       {"1|1", "2|0"}},
      {"what Roraima's assessment generated, among its other operations",
       {"22.9.0"},
       {SqlInsert("OUTRAOPERACAOICMSRR", {{"CODIGOEMPRESA", 1},
                                          {"CODIGOESTAB", 1},
                                          {"CODIGOOPERACAOFIS", 42902},
                                          {"DATALCTOFIS", 2022y / 9 / 30},
                                          {"SEQ", 1},
                                          {"VALOROUTRAOPERACAOFIS", 10},
                                          {"GERADOAPURACAO", 1}})},
       "SELECT SEQ, ORIGEMDADO FROM OUTRAOPERACAOICMSRR",
       {"1|1"}},
      {"the assessment of an employee reclassified after the phase-in",
       {"21.12.0", "21.12.1"},
       {"INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN)"
        " VALUES (1, 2, DATE '2022-03-01', 1, '1.03')",
        Environment(1, 2021y / 8 / 2), Assessment(2, 1, 909, 2021y / 8 / 2)},
       "SELECT DATAINICIOCONDICAO, CLASSIFORGAN FROM LAUDOMEDICOSSTFUNC",
       {"2022-01-10|1.02"}},
  };
  const auto assessment = [&](const char* what, std::vector<std::string> rows, Lines expected) {
    cases.push_back({what, {"21.12.1"}, std::move(rows), kAssessments.data(), std::move(expected)});
  };
  assessment("the assessment of an employee transferred after the condition start",
             AssessmentFrom(2020y / 1 / 1, 2, 1, 909, "1.02"), {"2|1|909|1.02"});
  assessment("the assessment of an employee reclassified after the condition start",
             AssessmentFrom(2020y / 1 / 1, 2, 2, 909, "1.02"), {"2|2|909|1.02"});
  assessment("the assessment of an employee given a new position after the condition start",
             AssessmentFrom(2017y / 1 / 1, 1, 1, 903, "1.01"), {"1|1|903|1.01"});
  // Kept until now as the greatest position up to the start, though the employee had left it by then.
  assessment("the assessment of a position left before the condition start",
             AssessmentFrom(2019y / 1 / 1, 1, 1, 909, "1.01"), {});
  assessment("the assessment of an establishment never worked in", AssessmentFrom(2019y / 1 / 1, 1, 2, 903, "1.01"),
             {});
  return cases;
}

using PlantedRows = DatabaseTest;

TEST_P(PlantedRows, StayInTheNewShapeAndOnlyWhatShouldGoIsDeleted) {
  OpenEmpty();  // the literals are the server's
  for (const Planted& planted : Cases()) {
    SCOPED_TRACE(planted.what);
    OpenBefore(planted.releases.front());
    for (const std::string& row : planted.rows) Exec(row);
    for (const std::string_view release : planted.releases) RunStep(release);
    EXPECT_EQ(Select(planted.query), planted.expected) << planted.what;
  }
}

INSTANTIATE_TEST_SUITE_P(, PlantedRows, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
