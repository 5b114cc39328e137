// Every column of every table holds a value of a user's, planted at the release that adds the column, and every such
// value is accounted for after each step: still where it was, moved by the step, or named in the list that each release
// keeps, in given_up.txt beside its sources, of what it drops or rewrites on purpose. Each table holds two such rows,
// one that every relation reaches and a bare one. What a step writes into a field that it adds, on those rows, is the
// fill that kFills gives; where a fill chooses among rows, or its rule has branches, the copies of kWitnesses show
// which it chose, and each branch must be met by some row. A field that kFills does not name is left empty on every row
// that was there, the sample's own too.

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "host/conversion/catalogue.h"
#include "host/platform/environment.h"
#include "host/values/text.h"
#include "runner/upgrade.h"
#include "sample/sample.h"
#include "tests/chain/fills.h"
#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using host::ToUpper;

struct Place {
  std::string table;
  std::string column;

  std::string Text() const { return table + "." + column; }
  auto operator<=>(const Place&) const = default;
};

/// A value as it reads after any move: a text without its trailing blanks, a number without trailing zeros, a midnight
/// without its time.
/// Read by hand rather than by a regular expression, as every value of the database is read after every step.
std::string Comparable(const Variant& value) {
  std::string text = value.AsString();
  if (std::holds_alternative<std::string>(value.Valor())) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  const auto digits = [&](std::size_t from, std::size_t to) {
    return from < to &&
           std::all_of(text.begin() + from, text.begin() + to, [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::size_t sign = text.starts_with('-') ? 1 : 0;
  if (const auto point = text.find('.'); point != std::string::npos && digits(sign, point) &&
                                         (point + 1 == text.size() || digits(point + 1, text.size()))) {
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (text.ends_with('.')) text.pop_back();
  // A midnight, as 2021-01-01 00:00:00 or with a T and zero fractions.
  const bool date = text.size() >= 19 && digits(0, 4) && text[4] == '-' && digits(5, 7) && text[7] == '-' &&
                    digits(8, 10) && (text[10] == ' ' || text[10] == 'T') && text.compare(11, 8, "00:00:00") == 0;
  if (date && (text.size() == 19 ||
               (text[19] == '.' && text.size() > 20 && text.find_first_not_of('0', 20) == std::string::npos))) {
    text.resize(10);
  }
  return text;
}

/// A row as Comparable gives its values, in the order of its table's columns; an empty field has none.
using Cells = std::vector<std::optional<std::string>>;

/// What a database holds: the columns of each table, its rows, and the values that each column holds.
struct Holdings {
  std::map<std::string, std::vector<std::string>> columns;
  std::map<std::string, std::vector<Cells>> rows;
  std::map<Place, std::set<std::string>> values;

  bool Holds(const Place& place, const std::string& value) const {
    const auto found = values.find(place);
    return found != values.end() && found->second.contains(value);
  }
};

Holdings Read(host::Session& session) {
  Holdings holdings;
  for (const host::Object& object : ReadObjects(session)) {
    if (object.kind != host::ObjectKind::Table) continue;
    const std::string table = ToUpper(object.name);
    const host::Rows rows = session.Query("SELECT * FROM " + host::Dialect::Quote(object.name));
    auto& columns = holdings.columns[table];
    for (const std::string& name : rows.names) columns.push_back(ToUpper(name));
    for (const std::string& column : columns) holdings.values[{table, column}];
    auto& cells = holdings.rows[table];
    for (const auto& row : rows.values) {
      Cells& read = cells.emplace_back();
      for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i].IsNull()) {
          read.emplace_back();
        } else {
          read.emplace_back(Comparable(row[i]));
          holdings.values[{table, columns[i]}].insert(*read.back());
        }
      }
    }
  }
  return holdings;
}

/// What a release drops or rewrites on purpose: TABLE.COLUMN, or TABLE.* for every column of the table, then why.
class GivenUp {
 public:
  explicit GivenUp(const runner::Release& release) {
    const std::filesystem::path file = std::filesystem::path(HUBLO_STEPS_FOLDER) /
                                       ("upg_" + host::ReplaceAll(release.Text(), ".", "_")) / "given_up.txt";
    std::ifstream text(file);
    for (std::string line; std::getline(text, line);) {
      const std::string_view trimmed = host::Trim(line);
      if (trimmed.empty() || trimmed.starts_with('#')) continue;
      const auto blank = trimmed.find_first_of(" \t");
      const std::string place = ToUpper(trimmed.substr(0, blank));
      const auto point = place.find('.');
      EXPECT_TRUE(point != std::string::npos && blank != std::string::npos)
          << file << ": a line is TABLE.COLUMN or TABLE.*, then the reason: " << line;
      if (point == std::string::npos || blank == std::string::npos) continue;
      places_.insert({place.substr(0, point), place.substr(point + 1)});
    }
  }

  bool Names(const Place& place) const { return places_.contains(place) || places_.contains({place.table, "*"}); }

 private:
  std::set<Place> places_;
};

/// What the newest release makes of each table, as the chain test stores it: a planted value must fit the narrowest
/// type that its column takes, and match the foreign keys that releases lay over it later.
struct Newest {
  std::map<Place, std::string> types;
  std::set<Place> notNull;
  std::map<std::string, std::vector<host::Key>> foreignKeys;

  static const Newest& Stored() {
    static const Newest kNewest = [] {
      static const std::regex kColumn(R"(  (\w+) (.+?)( NOT NULL)?)");
      static const std::regex kForeign(R"(  \w* ?foreign \(([^)]*)\) to (\w+) \(([^)]*)\).*)");
      Newest newest;
      std::ifstream text(HUBLO_STORED_SCHEMA);
      std::string table;
      for (std::string line; std::getline(text, line);) {
        std::smatch match;
        if (!line.starts_with(' ')) {
          table = line;
        } else if (std::regex_match(line, match, kForeign)) {
          newest.foreignKeys[table].push_back({.name = "",
                                               .kind = host::KeyKind::Foreign,
                                               .columns = host::Split(match.str(1), ','),
                                               .parent = match.str(2),
                                               .parentColumns = host::Split(match.str(3), ',')});
        } else if (line.find(" primary (") == std::string::npos && line.find(" unique") == std::string::npos &&
                   line.find(" index (") == std::string::npos && std::regex_match(line, match, kColumn)) {
          newest.types[{table, match.str(1)}] = match.str(2);
          if (match[3].matched) newest.notNull.insert({table, match.str(1)});
        }
      }
      EXPECT_FALSE(newest.types.empty()) << HUBLO_STORED_SCHEMA;
      return newest;
    }();
    return kNewest;
  }
};

/// The type whose values fit both.
host::ColumnType Narrowest(const host::ColumnType& current, const host::ColumnType& later) {
  if (current.IsText() && later.IsText()) return {current.kind, std::min(current.size, later.size), 0};
  if (!current.IsExactNumber() || !later.IsExactNumber() || later.FitsIn(current) == false) return current;
  if (current.FitsIn(later)) return current;
  if (later.IsInteger() && current.IsInteger()) return later;
  const auto whole = [](const host::ColumnType& type) {
    switch (type.kind) {
      case ftSmallint:
        return 4;
      case ftInteger:
        return 9;
      case ftLargeint:
        return 18;
      default:
        return type.size - type.scale;
    }
  };
  const int scale = std::min(current.scale, later.scale);
  return {ftFMTBcd, std::min(whole(current), whole(later)) + scale, scale};
}

/// Values that a step accepts where it refuses others of the column's type, as a user must have them.
struct Accepted {
  Place place;
  Variant value;
};

const Accepted kAccepted[] = {
    // 21.8.0 refuses reductions of 100 % or more, which the new type does not hold.
    {{"GRADETRIBUTARIAEXCECAO", "REDUCAOICMS"}, Decimal{"99.99"}},
};

/// Columns that a step takes as keys of another table without a foreign key to say so.
struct Implied {
  Place place;
  Place parent;
};

const Implied kImplied[] = {
    // 21.12.0 joins each table of an option of the Simples to its establishment, by a foreign key.
    {{"OPCAOSSIMPLESFEDERALRED", "CODTABSSREDICMS"}, {"TABSSIMPLES", "CODIGO"}},
    {{"OPCAOSSIMPLESFEDERALRED", "CODTABSSMAJICMS"}, {"TABSSIMPLES", "CODIGO"}},
    {{"OPCAOSSIMPLESFEDERALRED", "CODTABSSMAJISSQN"}, {"TABSSIMPLES", "CODIGO"}},
    {{"OPCAOSSIMPLESFEDERALRED", "CODTABSSREDISSQN"}, {"TABSSIMPLES", "CODIGO"}},
};

/// Columns that hold the limits of their types, where no step writes a limit of its own. Everywhere else a value
/// carries the serial of its draw, so that a step that writes a constant over it is seen.
struct EdgeValue {
  Place place;
  bool highest;
};

const EdgeValue kEdges[] = {
    {{"JOBAGENDA", "STATUSWIZARD"}, true},
    {{"FUNCEXAMEMED", "CODIGONATUREZAEXAME"}, false},
    {{"JOBAGENDA", "REPETIRMINUTOS"}, true},
    {{"CFGREDUCAOZ", "CFOPICMS"}, false},
    {{"CHEQUE", "VALORCHEQUE"}, true},
    {{"CONCBANCLCTO", "VALORLCTOBANC"}, false},
    {{"CFGEMPRESACTB", "DATAFINALEXERC"}, true},
    {{"CONTARECEBER", "DATAVCTOCR"}, false},
    {{"CADASTROEPI", "DATAVALCERTAPROV"}, false},
};

/// The highest or the lowest value of a type.
Variant EdgeOf(const host::ColumnType& type, bool highest) {
  switch (type.kind) {
    case ftSmallint:
      return highest ? 32767 : -32768;
    case ftInteger:
      return highest ? 2147483647 : -2147483647 - 1;
    case ftFMTBcd: {
      std::string text = std::string(type.size - type.scale, '9');
      if (text.empty()) text = "0";
      if (type.scale > 0) text += "." + std::string(type.scale, '9');
      return Decimal{(highest ? "" : "-") + text};
    }
    case ftDate:
      return highest ? Data(2099y / 12 / 31) : Data(1900y / 1 / 1);
    default:
      return Null;
  }
}

/// A row that the census adds just before a release, where a fill chooses among rows by a rule that the census's own
/// rows do not tell apart: a copy of the census's related row of the table (where the census has none of its own, as a
/// step made it first, of the one that took the census's new fields), with the fields given. Their values are none
/// that the census draws (dates from 2030 on, numbers under 10000, plain texts), and it follows none of them; a copy of
/// a row whose fields the release fills is checked as the census's own rows are.
struct Witness {
  std::string_view release;
  std::string_view table;
  std::vector<Atribuicao> fields;
  /// Where named, a copy for each of `values` ("A;B") in this field, but for one that a row of the table holds already.
  std::string_view each = {};
  std::string_view values = {};
};

const Witness kWitnesses[] = {
    // 21.3.0 takes a pre-admission's number as its key where the number is above 0.
    {"21.3.0", "FUNCCONTRATOPRE", {{"CODIGOFUNCCONTR", 0}}},
    // 21.5.0 marks every scale of the sample's contract that has a working day described in words, and none of the
    // contract whose working day of type 9 has no words.
    {"21.5.0",
     "FUNCESCALA",
     {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data(2030y / 1 / 1)}, {"TIPOJORNADA", 1}}},
    {"21.5.0",
     "FUNCESCALA",
     {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", Data(2030y / 1 / 1)}, {"TIPOJORNADA", 1}}},
    // 21.8.0 carries the option that it replaces where it was set.
    {"21.8.0", "OPCAOSISTEMA", {{"CODIGOOPCAO", 8001}, {"DESCRICAODARFCOTAS", "1"}}},
    {"21.8.0", "OPCAOSISTEMA", {{"CODIGOOPCAO", 8002}, {"DESCRICAODARFCOTAS", "0"}}},
    // 21.12.0 tells a table's tax by its description.
    {"21.12.0", "TABSSIMPLES", {{"CODIGO", 8001}, {"DESCRICAO", "Majoração de ISS"}}},
    {"21.12.0", "TABSSIMPLES", {{"CODIGO", 8002}, {"DESCRICAO", "Redução de ISS e ICMS"}}},
    // 23.1.0 ends each activity of its list.
    {"23.1.0", "ATIVFEDERAL", {}, "CODIGOATIVFEDERAL", kEndedActivities},
    // 22.11.0 copies a due day of the DIFAL's own, which no rule of its bounds.
    {"22.11.0", "SUBTRIBUTINSCRESTAD", {{"SIGLAESTADO", "SC"}, {"DIAVENCIMENTO", -5}}},
    // It leaves out a number that two companies share.
    {"21.3.0", "FUNCCONTRATOPRE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 8001}}},
    {"21.3.0", "FUNCCONTRATOPRE", {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 8001}}},
    // 21.5.1 tells the councils of physicians and of engineers by their acronyms.
    {"21.5.1", "CONSELHOPROFIS", {{"CODIGOCONSELHO", 8001}, {"SIGLACONSELHO", "crm-sp"}}},
    {"21.5.1", "CONSELHOPROFIS", {{"CODIGOCONSELHO", 8002}, {"SIGLACONSELHO", "CREA-RJ"}}},
    {"21.5.1", "CONSELHOPROFIS", {{"CODIGOCONSELHO", 8003}, {"SIGLACONSELHO", "SP/Crm"}}},
    {"21.5.1", "CONSELHOPROFIS", {{"CODIGOCONSELHO", 8004}, {"SIGLACONSELHO", "RJ-crea"}}},
    // 21.7.0 dates a salary's effect by its reason's kind, and keeps a supplement's termination (type 5) off history.
    {"21.7.0", "MOTIVO", {{"CODIGOMOTIVO", 8001}, {"TIPOALTERACAO", 3}}},
    {"21.7.0", "FUNCSALARIO", {{"DATAINICIAL", Data(2030y / 1 / 1)}, {"CODIGOMOTIVO", 8001}}},
    {"21.7.0", "MOTIVO", {{"CODIGOMOTIVO", 8002}, {"TIPOALTERACAO", 1}}},
    {"21.7.0", "FUNCSALARIO", {{"DATAINICIAL", Data(2030y / 1 / 2)}, {"CODIGOMOTIVO", 8002}}},
    {"21.7.0", "MOTIVO", {{"CODIGOMOTIVO", 8003}, {"TIPOALTERACAO", 2}}},
    {"21.7.0", "FUNCSALARIO", {{"DATAINICIAL", Data(2030y / 1 / 3)}, {"CODIGOMOTIVO", 8003}}},
    {"21.7.0", "MOTIVO", {{"CODIGOMOTIVO", 8004}, {"TIPOALTERACAO", 4}}},
    {"21.7.0", "FUNCSALARIO", {{"DATAINICIAL", Data(2030y / 1 / 4)}, {"CODIGOMOTIVO", 8004}}},
    {"21.7.0", "MOTIVO", {{"CODIGOMOTIVO", 8005}, {"TIPOALTERACAO", 5}}},
    {"21.7.0", "FUNCSALARIO", {{"DATAINICIAL", Data(2030y / 1 / 5)}, {"CODIGOMOTIVO", 8005}}},
    {"21.7.0", "REAJUSTESALCONF", {{"CODIGOREAJUSTESALCONF", 8001}, {"CODIGOMOTIVO", 8001}}},
    {"21.7.0", "RESCISAO", {{"SEQ", 8001}, {"TIPORESCISAO", 5}}},
    {"21.7.0", "RESCISAOREINT", {{"SEQ", 8001}, {"TIPORESCISAO", 5}}},
    {"21.7.0", "RESCISAOSIMUL", {{"SEQ", 8001}, {"TIPORESCISAO", 5}}},
    // 21.8.3 takes the company's latest option other than the default, for the exercise that holds its date alone.
    {"21.8.3", "OPCAOSPEDCTBDET", {{"DATAOPCAO", Data(2031y / 6 / 1)}, {"FORMAGERACAOPLANOCONTA", 1}}},
    {"21.8.3", "OPCAOSPEDCTBDET", {{"DATAOPCAO", Data(2033y / 6 / 1)}, {"FORMAGERACAOPLANOCONTA", 3}}},
    {"21.8.3", "OPCAOSPEDCTBDET", {{"DATAOPCAO", Data(2034y / 6 / 1)}, {"FORMAGERACAOPLANOCONTA", 2}}},
    {"21.8.3", "CFGEMPRESACTB", {{"DATAINICIALEXERC", Data(2031y / 1 / 1)}, {"DATAFINALEXERC", Data(2031y / 12 / 31)}}},
    // 21.10.0 knows each guide by its name, in any case.
    {"21.10.0", "CALCAUTOARQEDOC", {{"ETAPA", 8001}, {"GUIA", "gps"}}},
    {"21.10.0", "CALCAUTOARQEDOC", {{"ETAPA", 8002}, {"GUIA", "DARF"}}},
    {"21.10.0", "CALCAUTOARQEDOC", {{"ETAPA", 8003}, {"GUIA", "GRF"}}},
    {"21.10.0", "CALCAUTOARQEDOC", {{"ETAPA", 8004}, {"GUIA", "GRCSU"}}},
    {"21.10.0", "CALCAUTOARQEDOC", {{"ETAPA", 8005}, {"GUIA", "Dae"}}},
    // 21.11.0 numbers an environment's risk factor by the first SEQ that the factor has in the report, else 0.
    {"21.11.0", "FATORRISCO", {{"CODIGOFATORRISCO", "PRIMEIRO"}}},
    {"21.11.0", "FATORRISCO", {{"CODIGOFATORRISCO", "NENHUM"}}},
    {"21.11.0", "LAUDOMEDICOSST", {{"CODIGOFATORRISCO", "PRIMEIRO"}, {"SEQ", 8002}}},
    {"21.11.0", "LAUDOMEDICOSST", {{"CODIGOFATORRISCO", "PRIMEIRO"}, {"SEQ", 8001}}},
    {"21.11.0", "LAUDOMEDICOSSTAMBFATRISCO", {{"CODIGOFATORRISCO", "PRIMEIRO"}}},
    {"21.11.0", "LAUDOMEDICOSSTAMBFATRISCO", {{"CODIGOFATORRISCO", "NENHUM"}}},
    // 21.12.0 reads the phase-in of the company's latest configuration, for health and safety events (type 4) alone.
    {"21.12.0", "ESOCIALCFG", {{"DATAINICIAL", Data(2040y / 1 / 1)}, {"TIPOAMBIENTE", 8001}, {"FASEAMENTO", 8002}}},
    {"21.12.0",
     "ESOCIALFASEAMENTO",
     {{"TIPOAMBIENTE", 8001}, {"CODIGOFASEAMENTO", 8002}, {"TIPOEVENTO", 4}, {"DATA", Data(2035y / 1 / 1)}}},
    {"21.12.0",
     "ESOCIALFASEAMENTO",
     {{"TIPOAMBIENTE", 8001}, {"CODIGOFASEAMENTO", 8002}, {"TIPOEVENTO", 3}, {"DATA", Data(2036y / 1 / 1)}}},
    // The census's employee, admitted before the phase-in, moves on the day the condition starts and after it; one
    // admitted after it moves only later, twice; one whose admission is unknown never moves.
    {"21.12.0", "FUNCLOCAL", {{"DATATRANSF", Data(2035y / 1 / 1)}, {"CLASSIFORGAN", "NO INICIO"}}},
    {"21.12.0", "FUNCLOCAL", {{"DATATRANSF", Data(2036y / 6 / 1)}, {"CLASSIFORGAN", "DEPOIS DO INICIO"}}},
    {"21.12.0", "FUNCCONTRATO", {{"CODIGOFUNCCONTR", 8001}, {"DATAADM", Data(2038y / 1 / 1)}}},
    {"21.12.0",
     "FUNCLOCAL",
     {{"CODIGOFUNCCONTR", 8001}, {"DATATRANSF", Data(2039y / 1 / 1)}, {"CLASSIFORGAN", "PRIMEIRA DEPOIS"}}},
    {"21.12.0",
     "FUNCLOCAL",
     {{"CODIGOFUNCCONTR", 8001}, {"DATATRANSF", Data(2041y / 1 / 1)}, {"CLASSIFORGAN", "ULTIMA DEPOIS"}}},
    {"21.12.0", "FUNCCONTRATO", {{"CODIGOFUNCCONTR", 8002}, {"DATAADM", Null}}},
    // Another company's employee of the same number, who moved before the start, is not this one.
    {"21.12.0",
     "FUNCLOCAL",
     {{"CODIGOEMPRESA", 3},
      {"CODIGOFUNCCONTR", 8001},
      {"DATATRANSF", Data(2037y / 1 / 1)},
      {"CLASSIFORGAN", "OUTRA EMPRESA"}}},
    {"21.12.0", "ESOCIALDADOSS2240", {{"CODIGOFUNCCONTR", 8001}}},
    {"21.12.0", "ESOCIALDADOSS2240", {{"CODIGOFUNCCONTR", 8002}}},
    {"21.12.0", "LAUDOMEDICOSSTFUNC", {{"CODIGOFUNCCONTR", 8001}}},
    {"21.12.0", "LAUDOMEDICOSSTFUNC", {{"CODIGOFUNCCONTR", 8002}}},
    // 22.2.1 gives login kind 1 to a company without a routine of the Simples.
    {"22.2.1", "OPCAOSSIMPLESFEDERAL", {{"CODIGOEMPRESA", 8001}}},
    // 22.4.0 carries a period's agreement over where the agreement covers the company.
    {"22.4.0", "SINDDISSIDIO", {{"CODIGOSINDDISSIDIO", 8001}}},
    {"22.4.0", "SINDDISSIDIOEMPRESA", {{"CODIGOEMPRESA", 2}, {"CODIGOSINDDISSIDIO", 8001}}},
    {"22.4.0", "PERIODOCALCULO", {{"CODIGOEMPRESA", 2}, {"CODIGOPERCALCULO", 8001}, {"CODIGOSINDDISSIDIO", 8001}}},
    // 22.4.0 takes a calculation's agreement from the norm of its date, here a later one than the census's.
    {"22.4.0", "SINDNORMATIVO", {{"DATAINICIAL", Data(2030y / 1 / 1)}, {"CODIGOSINDDISSIDIO", 8001}}},
    {"22.4.0", "PERIODOCALCULO", {{"CODIGOPERCALCULO", 8002}}},
    {"22.4.0", "FUNCPERCALCULO", {{"CODIGOPERCALCULO", 8002}}},
    {"22.4.0", "HISTCALCULOMENSAL", {{"CODIGOPERCALCULO", 8002}, {"DATASINDNORMATIVO", Data(2030y / 1 / 1)}}},
    // 22.4.2 transmits the DCTFWeb where the events to calculate name 1299.
    {"22.4.2", "CFGCALCAUTOCALCULO", {{"CODIGOCONFIG", 8001}, {"EVENTOSCALCAUTOGERAR", "1200,1299"}}},
    {"22.4.2", "CFGCALCAUTOCALCULO", {{"CODIGOCONFIG", 8002}, {"EVENTOSCALCAUTOGERAR", "1200"}}},
    {"22.4.2", "CFGCALCAUTOCALCULO", {{"CODIGOCONFIG", 8003}, {"EVENTOSCALCAUTOGERAR", "1299"}}},
    // 22.9.0 copies the AM tables' mark of what the assessment generated, and takes a row without one as the user's.
    {"22.9.0", "OUTRAOPERACAOICMSAM", {{"SEQ", 8001}, {"GERADOAPURACAO", Null}}},
    {"22.9.0", "TOTALICMSAMDEBESPECIAIS", {{"SEQ", 8001}, {"GERADOAPURACAO", Null}}},
    // 22.11.0 takes the PIS on the payroll from the company's latest rate, which the first company lacks and the second
    // has set to none since an earlier one.
    {"22.11.0", "ESOCIALCFG", {{"CODIGOEMPRESA", 8001}}},
    {"22.11.0", "ESOCIALCFG", {{"CODIGOEMPRESA", 8002}}},
    {"22.11.0", "CFGEMPRESAFPA", {{"CODIGOEMPRESA", 8002}, {"DATAINICIAL", Data(2030y / 1 / 1)}, {"PERCPIS", 5}}},
    {"22.11.0", "CFGEMPRESAFPA", {{"CODIGOEMPRESA", 8002}, {"DATAINICIAL", Data(2031y / 1 / 1)}, {"PERCPIS", 0}}},
    // 23.2.0 blocks the eSocial of the sample's company 2, whose head office had an event of type 4, and of those whose
    // head office had one of the first or the last type that block (3 and 9), but not of those of the types beside
    // them.
    {"23.2.0", "ESOCIALCFG", {{"CODIGOEMPRESA", 2}}},
    {"23.2.0",
     "HISTORICOEMPRESA",
     {{"CODIGOEMPRESA", 3}, {"CODIGOESTAB", 1}, {"SEQ", 8001}, {"TIPOEVENTO", 9}, {"DATAEVENTO", Data(2030y / 1 / 1)}}},
    {"23.2.0", "ESOCIALCFG", {{"CODIGOEMPRESA", 3}}},
    {"23.2.0", "EMPRESA", {{"CODIGOEMPRESA", 8003}}},
    {"23.2.0", "ESTAB", {{"CODIGOEMPRESA", 8003}, {"CODIGOESTAB", 1}}},
    {"23.2.0",
     "HISTORICOEMPRESA",
     {{"CODIGOEMPRESA", 8003},
      {"CODIGOESTAB", 1},
      {"SEQ", 8001},
      {"TIPOEVENTO", 3},
      {"DATAEVENTO", Data(2030y / 1 / 1)}}},
    {"23.2.0", "ESOCIALCFG", {{"CODIGOEMPRESA", 8003}}},
    {"23.2.0", "EMPRESA", {{"CODIGOEMPRESA", 8004}}},
    {"23.2.0", "ESTAB", {{"CODIGOEMPRESA", 8004}, {"CODIGOESTAB", 1}}},
    {"23.2.0",
     "HISTORICOEMPRESA",
     {{"CODIGOEMPRESA", 8004},
      {"CODIGOESTAB", 1},
      {"SEQ", 8001},
      {"TIPOEVENTO", 2},
      {"DATAEVENTO", Data(2030y / 1 / 1)}}},
    {"23.2.0", "ESOCIALCFG", {{"CODIGOEMPRESA", 8004}}},
    {"23.2.0", "EMPRESA", {{"CODIGOEMPRESA", 8005}}},
    {"23.2.0", "ESTAB", {{"CODIGOEMPRESA", 8005}, {"CODIGOESTAB", 1}}},
    {"23.2.0",
     "HISTORICOEMPRESA",
     {{"CODIGOEMPRESA", 8005},
      {"CODIGOESTAB", 1},
      {"SEQ", 8001},
      {"TIPOEVENTO", 10},
      {"DATAEVENTO", Data(2030y / 1 / 1)}}},
    {"23.2.0", "ESOCIALCFG", {{"CODIGOEMPRESA", 8005}}},
    // Nor of one whose head office's event that would block it has no date.
    {"23.2.0", "EMPRESA", {{"CODIGOEMPRESA", 8006}}},
    {"23.2.0", "ESTAB", {{"CODIGOEMPRESA", 8006}, {"CODIGOESTAB", 1}}},
    {"23.2.0",
     "HISTORICOEMPRESA",
     {{"CODIGOEMPRESA", 8006}, {"CODIGOESTAB", 1}, {"SEQ", 8001}, {"TIPOEVENTO", 4}, {"DATAEVENTO", Null}}},
    {"23.2.0", "ESOCIALCFG", {{"CODIGOEMPRESA", 8006}}},
};

/// The value of the `n`th draw for a column of the type: negative for every other one outside keys, strings to their
/// full length with accents.
Variant Drawn(const host::ColumnType& type, bool inKey, int n) {
  const bool negative = !inKey && n % 2 == 1;
  switch (type.kind) {
    case ftString:
    case ftFixedChar:
    case ftMemo: {
      static const std::vector<std::string> kLetters = {"Ç", "Ã", "É", "Õ", "Á", "Ê", "Í", "Ô", "Ú", "À", "ç", "ã",
                                                        "é", "õ", "á", "ê", "í", "ô", "ú", "à", "A", "B", "C", "D"};
      // The serial in four accented letters, as far as the length goes, then accents to the full length.
      constexpr int kDigits = 20;
      const int length = type.kind == ftMemo ? 300 : type.size;
      std::string text;
      int i = 0;
      for (int left = n; i < std::min(length, 4); ++i, left /= kDigits) text += kLetters[left % kDigits];
      for (; i < length; ++i) text += kLetters[i % kLetters.size()];
      return text;
    }
    case ftSmallint:
      return (negative ? -1 : 1) * (10000 + n % 22000);
    case ftInteger:
      return (negative ? -1 : 1) * (200000000 + n);
    case ftLargeint:
      return (negative ? -1 : 1) * (4000000000000LL + n);
    case ftFMTBcd: {
      const std::string digits = std::to_string(n);
      const int whole = type.size - type.scale;
      std::string all = std::string(std::max(0, type.size - static_cast<int>(digits.size())), '1') + digits;
      all = all.substr(all.size() - type.size);
      if (all[0] == '0') all[0] = '3';
      std::string text = all.substr(0, whole);
      if (type.scale > 0) text += (whole == 0 ? "0." : ".") + all.substr(whole);
      return Decimal{(negative ? "-" : "") + text};
    }
    case ftFloat:
      return (negative ? -1 : 1) * (n + 0.25);
    case ftDate:
      return Data(std::chrono::sys_days(1901y / 1 / 1) + std::chrono::days(n % 72000));
    case ftTimeStamp:
      return DataHora(std::chrono::local_days(1901y / 1 / 1) + std::chrono::days(n % 72000) +
                      std::chrono::seconds(n % 86399 + 1));
    case ftBlob:
      return Format("census %d", n);
    case ftTime:
      return Hora(std::chrono::seconds(n % 86399 + 1));
    default:
      return Null;
  }
}

/// The two rows that the census plants in each table: one that every relation reaches, and a bare one that has only
/// the rows that its keys require (no row refers to it, and no key that may be empty is set), so that a step that moves
/// values only along a relation is seen to lose those of the rows without it.
enum class Reach { Related, Bare };

/// A planted value and where it has been found since.
struct Planted {
  std::string value;
  Place origin;
  std::string release;
  Reach reach;
  std::set<Place> at;
  /// The release whose list names it as dropped.
  std::string givenUpIn;
};

struct PlantedKey {
  std::vector<std::string> columns;
  std::vector<Variant> values;
};

/// A row that the census is planting: its table's fields and keys as they are now, with the foreign keys that later
/// releases and kImplied lay over them, and the values chosen so far.
struct Planting {
  std::string table;
  Reach reach;
  std::vector<host::Column> columns;
  std::vector<host::Key> keys;
  /// The fields of any key.
  std::set<std::string> inKey = {};
  /// The fields of a key that tells the rows apart (primary or unique).
  std::set<std::string> identifying = {};
  std::map<std::string, Variant> row = {};
  /// The fields whose values a row of a parent gave.
  std::set<std::string> byParents = {};

  /// The field of that name, in capitals, or none.
  const host::Column* Column(const std::string& name) const {
    const auto found = std::ranges::find_if(columns, [&](const host::Column& c) { return ToUpper(c.name) == name; });
    return found == columns.end() ? nullptr : &*found;
  }

  std::set<std::string> Fields() const {
    std::set<std::string> all;
    for (const host::Column& column : columns) all.insert(ToUpper(column.name));
    return all;
  }

  /// A field that may be empty, now and in the newest release.
  bool MayBeEmpty(const std::string& name) const {
    const std::string column = ToUpper(name);
    const host::Column* now = Column(column);
    return !identifying.contains(column) && (now == nullptr || !now->notNull) &&
           !Newest::Stored().notNull.contains({table, column});
  }

  /// A relation that a row may lack: a foreign key that holds nothing to check while one of its fields is empty.
  bool Optional(const host::Key& key) const {
    return key.kind == host::KeyKind::Foreign &&
           std::ranges::any_of(key.columns, [&](const std::string& column) { return MayBeEmpty(column); });
  }

  /// The fields that the bare row leaves empty: those of the relations that it may lack.
  std::set<std::string> LeftEmpty() const {
    std::set<std::string> empty;
    for (const host::Key& key : keys) {
      if (!Optional(key)) continue;
      for (const std::string& column : key.columns) {
        if (MayBeEmpty(column)) empty.insert(ToUpper(column));
      }
    }
    return empty;
  }

  PlantedKey KeyOf(const host::Key& key) {
    PlantedKey values;
    for (const std::string& column : key.columns) {
      values.columns.push_back(ToUpper(column));
      values.values.push_back(row[ToUpper(column)]);
    }
    return values;
  }

  PlantedKey PrimaryKey() {
    PlantedKey own;
    for (const host::Key& key : keys) {
      if (key.kind == host::KeyKind::Primary) own = KeyOf(key);
    }
    return own;
  }
};

/// How a new row's key fields that no parent gives are chosen: shared by every field of one name and type, as the keys
/// that later releases lay over them expect, or drawn for the row alone.
enum class KeyFields { Shared, Drawn };

/// Whose a row is that takes planted values: the census's own, whose values tell it from the others, or one that was
/// there, which takes only new fields that a fill needs not name.
enum class Owner { Census, Other };

class Census {
 public:
  explicit Census(host::Session& session) : session_(session) {}

  /// Values for every column of the tables and columns that `before` lacks.
  void PlantNew(const Holdings& before, const Holdings& now, const std::string& release);
  /// Before a step: the rows of kWitnesses for its release.
  void PlantWitnesses(const runner::Release& release);
  /// After a step: where each value is now, or whether the release gave it up.
  void Account(const Holdings& before, const Holdings& after, const runner::Release& release);

  const std::vector<Planted>& Values() const { return planted_; }
  /// After a step: whether what it wrote into the fields that it added, on the census's rows that were there before
  /// it, is what kFills says.
  void CheckFills(const Holdings& before, const Holdings& after, const runner::Release& release);
  /// The fills of kFills that no census row showed, once the chain has run.
  void CheckFillsSeen();

  const Lines& Lost() const { return lost_; }
  const Lines& WrongFills() const { return wrongFills_; }

 private:
  /// A row that every relation reaches, or the new fields of the earlier one.
  void PlantRelated(const std::string& table, const std::set<std::string>& added, const std::string& release);
  /// A row of `parent` of its own, for a child whose other keys chose the values `agreed`.
  void PlantParent(const std::string& parent, std::map<std::string, Variant> agreed, const std::string& release);
  /// A row that no row refers to, or the new fields of the earlier one.
  void PlantBare(const std::string& table, const std::set<std::string>& added, const std::string& release);
  /// The fields that a step adds, on the census's earlier row.
  void PlantNewFields(Planting& planting, const PlantedKey& earlier, const std::set<std::string>& added,
                      const std::string& release);

  /// The table as it is now, for a row of that reach to be planted in it.
  Planting Shape(const std::string& table, Reach reach);
  /// Whether the census's earlier row takes the fields that a step adds: it is still there, and none of them is a field
  /// of a key that tells the rows apart, which gets a row of its own.
  bool TakesNewFields(const Planting& planting, const PlantedKey* earlier, const std::set<std::string>& added);
  /// The values of the foreign keys over `fields`, from rows of their parents, planting a parent where none agrees.
  /// False where the bare row finds no related row to refer to, and is left out this time.
  bool TakeFromParents(Planting& planting, const std::set<std::string>& fields, const std::string& release);
  /// Which of `parents` is the parent's own census row, or the first where none is.
  std::size_t CensusRowAmong(const std::string& parent, const std::vector<std::string>& columns,
                             const host::Rows& parents) const;
  /// Values for the row's own fields among `fields`, where neither a parent nor a child chose one.
  void DrawOwnFields(Planting& planting, const std::set<std::string>& fields, KeyFields keyFields);
  /// The value that every key field of this name and type takes.
  const Variant& SharedKeyValue(const std::string& table, const host::Column& column);
  void PointAtItself(Planting& planting);
  void SetBareKeyApart(Planting& planting);
  /// Writes the new fields into the row of `target` that is there, but not over a value that the step moved into it.
  void WriteNewFields(Planting& planting, const PlantedKey& target, const std::set<std::string>& added,
                      const std::string& release, Owner owner);
  /// Inserts the row with its values of `fields`, which it returns.
  std::vector<Atribuicao> Insert(const Planting& planting, const std::set<std::string>& fields,
                                 const std::string& release);
  void Record(const Planting& planting, const std::vector<Atribuicao>& values, const std::string& release, Owner owner);

  /// Whether `values` of the parent's `columns` are those of its bare row, which no row may refer to.
  bool IsBare(const std::string& parent, const std::vector<std::string>& columns, const std::vector<Variant>& values);
  void Run(const std::string& sql);
  bool Exists(const std::string& table, const PlantedKey& key);
  Variant Draw(const std::string& table, const host::Column& column, bool inKey);

  host::Session& session_;
  std::vector<Planted> planted_;
  Lines lost_;
  Lines wrongFills_;
  std::set<const Fill*> fillsSeen_;
  int drawn_ = 0;
  std::set<std::string> drawnValues_;
  std::map<std::string, PlantedKey> rows_;
  std::map<std::string, PlantedKey> bare_;
  /// The rows of others that took the census's new fields, where it has none of its own.
  std::map<std::string, PlantedKey> others_;
  /// The rows of kWitnesses, by table, with every field that they were given.
  std::map<std::string, std::vector<PlantedKey>> witnesses_;
  /// The values that the census planted in rows of its own, by table, which tell those rows from the others.
  std::map<std::string, std::set<std::string>> marks_;
  /// Each bare row's values, as Comparable gives them, to keep other rows from referring to it.
  std::map<std::string, std::map<std::string, std::string>> bareValues_;
  std::set<std::string> planting_;
  std::set<std::string> plantedNow_;
  std::set<std::string> bareNow_;
  /// The values that are still followed.
  std::set<std::string> alive_;
  const Holdings* now_ = nullptr;
  std::map<std::string, Variant> keyValues_;
  std::map<std::string, std::set<std::string>> pending_;
};

std::vector<Atribuicao> Condition(const PlantedKey& key) {
  std::vector<Atribuicao> condition;
  for (std::size_t i = 0; i < key.columns.size(); ++i) condition.push_back({key.columns[i], key.values[i]});
  return condition;
}

void Census::Run(const std::string& sql) {
  try {
    session_.Execute(sql);
  } catch (const std::exception& error) {
    throw std::runtime_error(Format("%s: %s", sql, error.what()));
  }
}

bool Census::Exists(const std::string& table, const PlantedKey& key) {
  return !session_.Query(Format("SELECT 1 FROM %s WHERE %s", table, SqlCondicao(Condition(key)))).values.empty();
}

void Census::PlantWitnesses(const runner::Release& release) {
  std::vector<Witness> witnesses;
  for (const Witness& witness : kWitnesses) {
    if (witness.release != release.Text()) continue;
    if (witness.each.empty()) {
      witnesses.push_back(witness);
      continue;
    }
    for (const std::string& value : host::Split(witness.values, ';')) {
      const Atribuicao field{witness.each, value};
      if (!session_.Query(Format("SELECT 1 FROM %s WHERE %s", witness.table, SqlCondicao({field}))).values.empty()) {
        continue;
      }
      Witness& copy = witnesses.emplace_back(witness);
      copy.fields.push_back(field);
    }
  }
  for (const Witness& witness : witnesses) {
    const std::string table(witness.table);
    auto own = rows_.find(table);
    if (own == rows_.end()) own = others_.find(table);
    if (own == others_.end() || own->second.columns.empty()) {
      ADD_FAILURE() << release.Text() << ": the census has no row of " << table << " to copy as a witness";
      continue;
    }
    // By the fields of its key that are still there, as a release may have taken some out of the key.
    PlantedKey key;
    for (const host::Column& column : ReadColumns(session_, table)) {
      const auto field = std::ranges::find(own->second.columns, ToUpper(column.name));
      if (field == own->second.columns.end()) continue;
      key.columns.push_back(*field);
      key.values.push_back(own->second.values[field - own->second.columns.begin()]);
    }
    const host::Rows copied = session_.Query(Format("SELECT * FROM %s WHERE %s", table, SqlCondicao(Condition(key))));
    if (copied.values.size() != 1) {
      ADD_FAILURE() << release.Text() << ": " << copied.values.size() << " rows of " << table
                    << " have the key of the census's row, of which a witness copies one";
      continue;
    }
    std::vector<Atribuicao> values;
    for (std::size_t i = 0; i < copied.names.size(); ++i) {
      const auto given = std::ranges::find_if(witness.fields, [&](const Atribuicao& field) {
        return host::EqualsIgnoreCase(field.campo, copied.names[i]);
      });
      const Variant& value = given == witness.fields.end() ? copied.values.front()[i] : given->valor;
      if (!value.IsNull()) values.push_back({copied.names[i], value});
    }
    Run(SqlInsert(table, values));
    PlantedKey& row = witnesses_[table].emplace_back();
    for (const auto& [column, value] : values) {
      row.columns.push_back(ToUpper(column));
      row.values.push_back(value);
    }
  }
}

void Census::PlantNew(const Holdings& before, const Holdings& now, const std::string& release) {
  plantedNow_.clear();
  bareNow_.clear();
  pending_.clear();
  now_ = &now;
  for (const auto& [table, columns] : now.columns) {
    const auto old = before.columns.find(table);
    for (const std::string& column : columns) {
      if (old == before.columns.end() || std::ranges::find(old->second, column) == old->second.end()) {
        pending_[table].insert(column);
      }
    }
  }
  // The runner's record of the release is not a user's.
  pending_.erase("HUBLOVERSAO");
  for (const auto& [table, added] : pending_) PlantRelated(table, added, release);
  // Once every related row is there, so that the bare ones find their parents and no row refers to them.
  for (const auto& [table, added] : pending_) PlantBare(table, added, release);
}

bool Census::IsBare(const std::string& parent, const std::vector<std::string>& columns,
                    const std::vector<Variant>& values) {
  const auto bare = bareValues_.find(parent);
  if (bare == bareValues_.end()) return false;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const auto value = bare->second.find(ToUpper(columns[i]));
    if (value == bare->second.end() || values[i].IsNull() || value->second != Comparable(values[i])) return false;
  }
  return true;
}

Variant Census::Draw(const std::string& table, const host::Column& column, bool inKey) {
  host::ColumnType type = session_.dialect.ParseType(column.type);
  const auto& later = Newest::Stored().types;
  if (const auto found = later.find({table, ToUpper(column.name)}); found != later.end()) {
    type = Narrowest(type, session_.dialect.ParseType(found->second));
  }
  const auto edge = std::ranges::find_if(kEdges, [&](const EdgeValue& e) {
    return !inKey && e.place == Place{table, ToUpper(column.name)};
  });
  if (edge != std::end(kEdges)) return EdgeOf(type, edge->highest);
  // The serial of the draw goes into every value, so that no two draws agree and none meets what a step writes: a
  // value that is already out is drawn again.
  for (int tries = 0;; ++tries) {
    Variant value = Drawn(type, inKey, ++drawn_);
    if (value.IsNull() || drawnValues_.insert(Comparable(value)).second || tries == 100) return value;
  }
}

Planting Census::Shape(const std::string& table, Reach reach) {
  Planting planting{
      .table = table, .reach = reach, .columns = ReadColumns(session_, table), .keys = ReadKeys(session_, table)};
  // The foreign keys that later releases add, where their tables and columns are already there.
  if (const auto later = Newest::Stored().foreignKeys.find(table); later != Newest::Stored().foreignKeys.end()) {
    for (const host::Key& key : later->second) {
      const auto has = [&](const std::string& owner, const std::vector<std::string>& names) {
        const auto found = now_->columns.find(owner);
        return found != now_->columns.end() && std::ranges::all_of(names, [&](const std::string& name) {
                 return std::ranges::find(found->second, name) != found->second.end();
               });
      };
      if (has(table, key.columns) && has(key.parent, key.parentColumns)) planting.keys.push_back(key);
    }
  }
  for (const Implied& implied : kImplied) {
    if (implied.place.table == table) {
      planting.keys.push_back({.name = "",
                               .kind = host::KeyKind::Foreign,
                               .columns = {implied.place.column},
                               .parent = implied.parent.table,
                               .parentColumns = {implied.parent.column}});
    }
  }
  for (const host::Key& key : planting.keys) {
    for (const std::string& column : key.columns) {
      planting.inKey.insert(ToUpper(column));
      if (key.kind != host::KeyKind::Foreign && key.kind != host::KeyKind::Index) {
        planting.identifying.insert(ToUpper(column));
      }
    }
  }
  return planting;
}

void Census::PlantRelated(const std::string& table, const std::set<std::string>& added, const std::string& release) {
  // Once a step, and never again while its parents are being planted.
  if (!plantedNow_.insert(table).second) return;
  planting_.insert(table);
  Planting planting = Shape(table, Reach::Related);
  const auto earlier = rows_.find(table);
  const PlantedKey* earlierKey = earlier == rows_.end() ? nullptr : &earlier->second;
  if (TakesNewFields(planting, earlierKey, added)) {
    PlantNewFields(planting, *earlierKey, added, release);
  } else {
    const std::set<std::string> fields = planting.Fields();
    TakeFromParents(planting, fields, release);
    // Beside an earlier row, a row of its own.
    DrawOwnFields(planting, fields, earlierKey == nullptr ? KeyFields::Shared : KeyFields::Drawn);
    PointAtItself(planting);
    const PlantedKey own = planting.PrimaryKey();
    // A row of the same key is already there when all of its key comes from its parents: it takes the new fields.
    if (!own.columns.empty() && Exists(table, own)) {
      WriteNewFields(planting, own, added, release, Owner::Other);
      others_.try_emplace(table, own);
    } else {
      Insert(planting, fields, release);
      rows_.try_emplace(table, own);
    }
  }
  planting_.erase(table);
}

void Census::PlantParent(const std::string& parent, std::map<std::string, Variant> agreed, const std::string& release) {
  if (agreed.empty()) {
    PlantRelated(parent, {}, release);
    return;
  }
  plantedNow_.insert(parent);
  planting_.insert(parent);
  Planting planting = Shape(parent, Reach::Related);
  planting.row = std::move(agreed);
  const std::set<std::string> fields = planting.Fields();
  TakeFromParents(planting, fields, release);
  DrawOwnFields(planting, fields, KeyFields::Drawn);
  PointAtItself(planting);
  Insert(planting, fields, release);
  rows_.try_emplace(parent, planting.PrimaryKey());
  planting_.erase(parent);
}

void Census::PlantBare(const std::string& table, const std::set<std::string>& added, const std::string& release) {
  // A bare row plants no parent of its own, so the related rows are all there and none is being planted.
  if (!bareNow_.insert(table).second) return;
  Planting planting = Shape(table, Reach::Bare);
  const auto earlier = bare_.find(table);
  const PlantedKey* earlierKey = earlier == bare_.end() ? nullptr : &earlier->second;
  if (TakesNewFields(planting, earlierKey, added)) {
    PlantNewFields(planting, *earlierKey, added, release);
    return;
  }
  const std::set<std::string> fields = planting.Fields();
  if (!TakeFromParents(planting, fields, release)) return;
  std::set<std::string> own = fields;
  for (const std::string& empty : planting.LeftEmpty()) own.erase(empty);
  DrawOwnFields(planting, own, KeyFields::Shared);
  PointAtItself(planting);
  SetBareKeyApart(planting);
  const PlantedKey key = planting.PrimaryKey();
  // A bare row whose whole key comes from the related rows would be one of them.
  if (!key.columns.empty() && Exists(table, key)) return;
  const std::vector<Atribuicao> values = Insert(planting, fields, release);
  bare_.insert_or_assign(table, key);
  auto& stored = bareValues_[table];
  stored.clear();
  for (const auto& [column, value] : values) stored[std::string(column)] = Comparable(value);
}

void Census::PlantNewFields(Planting& planting, const PlantedKey& earlier, const std::set<std::string>& added,
                            const std::string& release) {
  std::set<std::string> own = added;
  if (planting.reach == Reach::Related) {
    TakeFromParents(planting, added, release);
  } else {
    // A bare row keeps the relations and the key that it had.
    std::erase_if(own, [&](const std::string& name) { return planting.inKey.contains(name); });
  }
  DrawOwnFields(planting, own, KeyFields::Drawn);
  PointAtItself(planting);
  WriteNewFields(planting, earlier, added, release, Owner::Census);
}

bool Census::TakesNewFields(const Planting& planting, const PlantedKey* earlier, const std::set<std::string>& added) {
  if (earlier == nullptr) return false;
  const bool newKey =
      std::ranges::any_of(added, [&](const std::string& column) { return planting.identifying.contains(column); });
  // A bare row without a key cannot be found again.
  return !newKey && added.size() < planting.columns.size() &&
         (planting.reach == Reach::Related || !earlier->columns.empty()) &&
         std::ranges::all_of(earlier->columns,
                             [&](const std::string& name) { return planting.Column(name) != nullptr; }) &&
         Exists(planting.table, *earlier);
}

bool Census::TakeFromParents(Planting& planting, const std::set<std::string>& fields, const std::string& release) {
  // Parents first: each foreign key takes the values of a row of its parent that agrees with those already chosen.
  for (const host::Key& key : planting.keys) {
    if (key.kind != host::KeyKind::Foreign || ToUpper(key.parent) == planting.table) continue;
    // A bare row takes no relation that it may lack.
    if (planting.reach == Reach::Bare && planting.Optional(key)) continue;
    if (std::ranges::none_of(key.columns, [&](const std::string& column) { return fields.contains(ToUpper(column)); }))
      continue;
    const std::string parent = ToUpper(key.parent);
    if (const auto due = pending_.find(parent); due != pending_.end()) PlantRelated(parent, due->second, release);
    std::vector<Atribuicao> agree;
    for (std::size_t i = 0; i < key.columns.size(); ++i) {
      const auto chosen = planting.row.find(ToUpper(key.columns[i]));
      if (chosen != planting.row.end()) agree.push_back({key.parentColumns[i], chosen->second});
    }
    const auto query = [&] {
      std::string sql = Format("SELECT %s FROM %s", host::Join(key.parentColumns, ", "), parent);
      if (!agree.empty()) sql += " WHERE " + SqlCondicao(agree);
      try {
        return session_.Query(sql);
      } catch (const std::exception& error) {
        throw std::runtime_error(Format("%s: %s", sql, error.what()));
      }
    };
    host::Rows parents = query();
    const auto withoutBare = [&] {
      std::erase_if(parents.values, [&](const auto& values) { return IsBare(parent, key.parentColumns, values); });
    };
    withoutBare();
    // Where no related row agrees, the bare row is left out this time.
    if (planting.reach == Reach::Bare && parents.values.empty()) return false;
    if (parents.values.empty() && !planting_.contains(parent)) {
      // A parent row of its own, with the values that the other keys chose.
      std::map<std::string, Variant> parentRow;
      for (const auto& [column, value] : agree) parentRow[ToUpper(column)] = value;
      PlantParent(parent, std::move(parentRow), release);
      parents = query();
      withoutBare();
    }
    if (parents.values.empty()) continue;
    const std::size_t chosen = CensusRowAmong(parent, key.parentColumns, parents);
    for (std::size_t i = 0; i < key.columns.size(); ++i) {
      planting.row[ToUpper(key.columns[i])] = parents.values[chosen][i];
      planting.byParents.insert(ToUpper(key.columns[i]));
    }
  }
  return true;
}

std::size_t Census::CensusRowAmong(const std::string& parent, const std::vector<std::string>& columns,
                                   const host::Rows& parents) const {
  const auto own = rows_.find(parent);
  if (own == rows_.end()) return 0;
  for (std::size_t r = 0; r < parents.values.size(); ++r) {
    bool same = true;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const auto at = std::ranges::find_if(own->second.columns,
                                           [&](const std::string& c) { return host::EqualsIgnoreCase(c, columns[i]); });
      if (at == own->second.columns.end()) continue;
      same =
          same && Comparable(own->second.values[at - own->second.columns.begin()]) == Comparable(parents.values[r][i]);
    }
    if (same) return r;
  }
  return 0;
}

void Census::DrawOwnFields(Planting& planting, const std::set<std::string>& fields, KeyFields keyFields) {
  for (const host::Column& column : planting.columns) {
    const std::string name = ToUpper(column.name);
    if (!fields.contains(name) || planting.row.contains(name)) continue;
    const auto accepted = std::ranges::find_if(kAccepted, [&](const Accepted& a) {
      return a.place == Place{planting.table, name};
    });
    const bool inKey = planting.inKey.contains(name);
    if (accepted != std::end(kAccepted)) {
      planting.row[name] = accepted->value;
    } else if (!inKey || keyFields == KeyFields::Drawn) {
      planting.row[name] = Draw(planting.table, column, inKey);
    } else {
      planting.row[name] = SharedKeyValue(planting.table, column);
    }
  }
}

const Variant& Census::SharedKeyValue(const std::string& table, const host::Column& column) {
  const auto [shared, isNew] = keyValues_.try_emplace(ToUpper(column.name) + " " + column.type);
  if (isNew) shared->second = Draw(table, column, true);
  return shared->second;
}

void Census::PointAtItself(Planting& planting) {
  // A key to the table itself points at the row, unless a key to another table has chosen otherwise.
  auto& row = planting.row;
  for (const host::Key& key : planting.keys) {
    if (key.kind != host::KeyKind::Foreign || ToUpper(key.parent) != planting.table ||
        (planting.reach == Reach::Bare && planting.Optional(key))) {
      continue;
    }
    bool agrees = true;
    for (std::size_t i = 0; i < key.columns.size(); ++i) {
      const std::string column = ToUpper(key.columns[i]);
      agrees = agrees && (!planting.byParents.contains(column) ||
                          Comparable(row[column]) == Comparable(row[ToUpper(key.parentColumns[i])]));
    }
    if (!agrees) continue;
    for (std::size_t i = 0; i < key.columns.size(); ++i) {
      row[ToUpper(key.columns[i])] = row[ToUpper(key.parentColumns[i])];
    }
  }
}

void Census::SetBareKeyApart(Planting& planting) {
  // Where the shared key values name the related row, the bare row takes values of its own, the last fields of a key
  // first, as those tell the rows of a parent apart.
  for (const host::Key& key : planting.keys) {
    if (key.kind == host::KeyKind::Foreign || key.kind == host::KeyKind::Index) continue;
    for (std::size_t i = key.columns.size(); i-- > 0 && Exists(planting.table, planting.KeyOf(key));) {
      const std::string name = ToUpper(key.columns[i]);
      const host::Column* column = planting.Column(name);
      if (!planting.byParents.contains(name) && column != nullptr) {
        planting.row[name] = Draw(planting.table, *column, true);
      }
    }
  }
}

void Census::WriteNewFields(Planting& planting, const PlantedKey& target, const std::set<std::string>& added,
                            const std::string& release, Owner owner) {
  std::vector<Atribuicao> values;
  for (const auto& [column, value] : planting.row) {
    if (!value.IsNull() && added.contains(column) && std::ranges::find(target.columns, column) == target.columns.end())
      values.push_back({column, value});
  }
  if (!values.empty()) {
    // A value that the step has moved into the row stays.
    const host::Rows stored =
        session_.Query(Format("SELECT * FROM %s WHERE %s", planting.table, SqlCondicao(Condition(target))));
    for (std::size_t i = 0; i < stored.names.size() && !stored.values.empty(); ++i) {
      const Variant& value = stored.values.front()[i];
      if (value.IsNull() || !alive_.contains(Comparable(value))) continue;
      std::erase_if(values, [&](const Atribuicao& a) { return host::EqualsIgnoreCase(a.campo, stored.names[i]); });
    }
  }
  if (!values.empty()) Run(SqlUpdate(planting.table, values, Condition(target)));
  Record(planting, values, release, owner);
}

std::vector<Atribuicao> Census::Insert(const Planting& planting, const std::set<std::string>& fields,
                                       const std::string& release) {
  std::vector<Atribuicao> values;
  for (const auto& [column, value] : planting.row) {
    if (!value.IsNull() && fields.contains(column)) values.push_back({column, value});
  }
  Run(SqlInsert(planting.table, values));
  Record(planting, values, release, Owner::Census);
  return values;
}

void Census::Record(const Planting& planting, const std::vector<Atribuicao>& values, const std::string& release,
                    Owner owner) {
  for (const auto& [column, value] : values) {
    const Place place{planting.table, ToUpper(column)};
    planted_.push_back({Comparable(value), place, release, planting.reach, {place}, ""});
    if (owner == Owner::Census) marks_[planting.table].insert(Comparable(value));
  }
}

/// The row of `table` that has `key`, if it is there.
const Cells* Find(const Holdings& holdings, const std::string& table, const PlantedKey& key) {
  const auto columns = holdings.columns.find(table);
  const auto rows = holdings.rows.find(table);
  if (key.columns.empty() || columns == holdings.columns.end() || rows == holdings.rows.end()) return nullptr;
  std::vector<std::size_t> at;
  for (const std::string& column : key.columns) {
    const auto found = std::ranges::find(columns->second, column);
    if (found == columns->second.end()) return nullptr;
    at.push_back(found - columns->second.begin());
  }
  std::vector<std::string> values;
  for (const Variant& value : key.values) values.push_back(Comparable(value));
  for (const Cells& row : rows->second) {
    bool same = true;
    for (std::size_t i = 0; i < at.size(); ++i) same = same && row[at[i]] == values[i];
    if (same) return &row;
  }
  return nullptr;
}

/// The row that `was` of `table` became after a step that dropped a field of its key: the one row alike in every field
/// that the step kept, other than those that it dropped and added again (`added`).
const Cells* FindAlike(const Holdings& before, const Holdings& after, const std::string& table, const Cells& was,
                       const std::set<std::string>& added) {
  const std::vector<std::string>& old = before.columns.at(table);
  const std::vector<std::string>& now = after.columns.at(table);
  std::vector<std::pair<std::size_t, std::size_t>> kept;
  for (std::size_t i = 0; i < old.size(); ++i) {
    const auto at = std::ranges::find(now, old[i]);
    if (at != now.end() && !added.contains(old[i])) kept.emplace_back(i, at - now.begin());
  }
  const Cells* alike = nullptr;
  for (const Cells& row : after.rows.at(table)) {
    if (std::ranges::all_of(kept, [&](const auto& place) { return was[place.first] == row[place.second]; })) {
      if (alike != nullptr) return nullptr;
      alike = &row;
    }
  }
  return alike;
}

/// Whether `value` comes after `than`: numbers by their value, other values (dates as Comparable writes them, which
/// sort as text) as text; a value after none.
bool After(const std::optional<std::string>& value, const std::optional<std::string>& than) {
  if (!value || !than) return value && !than;
  const auto number = [](const std::string& text) {
    double read = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    return error == std::errc() && end == text.data() + text.size() ? std::optional<double>(read) : std::nullopt;
  };
  const auto one = number(*value);
  const auto other = number(*than);
  return one && other ? *one > *other : *value > *than;
}

/// What `from` gives the row `was` of a table whose fields were `names` and are `nowNames`, where it is `is` after the
/// step, from the other table as it was before the step.
std::optional<std::string> FromOtherTable(const Holdings& before, const std::vector<std::string>& names,
                                          const Cells& was, const std::vector<std::string>& nowNames, const Cells& is,
                                          const From& from) {
  const std::string source(from.table);
  const std::vector<std::string>& columns = before.columns.at(source);
  const auto at = [](const std::vector<std::string>& in, std::string_view name) {
    const auto found = std::ranges::find(in, name);
    EXPECT_NE(found, in.end()) << name;
    return static_cast<std::size_t>(found - in.begin());
  };
  // Pairs of a field of the left table and of the right one, as `text` names them.
  using Joins = std::vector<std::pair<std::size_t, std::size_t>>;
  const auto pairs = [&](const std::vector<std::string>& left, const std::vector<std::string>& right,
                         std::string_view text) {
    Joins joins;
    for (const std::string& join : host::Split(text, ',')) {
      const auto equals = join.find('=');
      const std::string own(host::Trim(join.substr(0, equals)));
      const std::string other = equals == std::string::npos ? own : std::string(host::Trim(join.substr(equals + 1)));
      joins.emplace_back(at(left, own), at(right, other));
    }
    return joins;
  };
  const auto agree = [](const Joins& joins, const Cells& left, const Cells& right) {
    return std::ranges::all_of(joins, [&](const auto& j) { return left[j.first] && left[j.first] == right[j.second]; });
  };
  // The greatest of `rows` by the field at `field`, or the first where none is named.
  const auto greatest = [](const std::vector<const Cells*>& rows, std::optional<std::size_t> field) {
    const Cells* chosen = nullptr;
    for (const Cells* row : rows) {
      if (chosen == nullptr || (field && After((*row)[*field], (*chosen)[*field]))) chosen = row;
    }
    return chosen;
  };
  const auto fieldOf = [&](const std::vector<std::string>& in, std::string_view name) {
    return name.empty() ? std::nullopt : std::optional<std::size_t>(at(in, name));
  };
  // The rows that the other table's must agree with: this one, or those of `via` that agree with it.
  std::vector<const Cells*> anchors{&was};
  const std::vector<std::string>* anchorNames = &names;
  if (!from.via.empty()) {
    const std::string via(from.via);
    anchorNames = &before.columns.at(via);
    const Joins toVia = pairs(names, *anchorNames, from.joins);
    anchors.clear();
    for (const Cells& row : before.rows.at(via)) {
      if (agree(toVia, was, row)) anchors.push_back(&row);
    }
    if (const auto by = fieldOf(*anchorNames, from.viaGreatest); by && !anchors.empty()) {
      anchors = {greatest(anchors, by)};
    }
  }
  const Joins joins = pairs(*anchorNames, columns, from.via.empty() ? from.joins : from.viaJoins);
  // Each of FIELD=VALUE, FIELD<>VALUE for the rows that differ, and FIELD IS NOT NULL; as in SQL, a row without the
  // field's value meets none of them.
  struct Condition {
    std::size_t field;
    std::optional<std::string> value;
    bool differs;
    bool MetBy(const Cells& row) const {
      return field < row.size() && row[field] && (!value || (*row[field] == *value) != differs);
    }
  };
  std::vector<Condition> conditions;
  for (const std::string& condition : host::Split(from.where, ',')) {
    const std::string_view text = host::Trim(condition);
    if (text.empty()) continue;
    if (constexpr std::string_view kNotNull = " IS NOT NULL"; text.ends_with(kNotNull)) {
      conditions.push_back({at(columns, host::Trim(text.substr(0, text.size() - kNotNull.size()))), {}, false});
      continue;
    }
    const auto unequal = text.find("<>");
    const auto equal = text.find('=');
    conditions.push_back(
        {at(columns, host::Trim(text.substr(0, unequal == std::string_view::npos ? equal : unequal))),
         std::string(host::Trim(text.substr(unequal == std::string_view::npos ? equal + 1 : unequal + 2))),
         unequal != std::string_view::npos});
  }
  std::vector<const Cells*> agreeing;
  for (const Cells& row : before.rows.at(source)) {
    if (std::ranges::none_of(anchors, [&](const Cells* anchor) { return agree(joins, *anchor, row); })) continue;
    if (!std::ranges::all_of(conditions, [&](const Condition& c) { return c.MetBy(row); })) continue;
    agreeing.push_back(&row);
  }
  const std::optional<std::size_t> by = fieldOf(columns, from.greatest);
  const Cells* chosen = greatest(agreeing, by);
  if (const auto fewest = fieldOf(columns, from.least)) {
    chosen = nullptr;
    for (const Cells* row : agreeing) {
      if (chosen == nullptr || After((*chosen)[*fewest], (*row)[*fewest])) chosen = row;
    }
  }
  if (const auto on = fieldOf(nowNames, from.inForceOn)) {
    const std::size_t dated = at(columns, from.greatest);
    std::vector<const Cells*> inForce;
    for (const Cells* row : agreeing) {
      if (!After((*row)[dated], is[*on])) inForce.push_back(row);
    }
    if (!inForce.empty()) chosen = greatest(inForce, dated);
  }
  if (const auto bounds = host::Split(from.within, ','); chosen != nullptr && bounds.size() == 2) {
    const std::optional<std::string>& date = (*chosen)[at(columns, from.greatest)];
    const std::optional<std::string>& first = was[at(names, host::Trim(bounds[0]))];
    const std::optional<std::string>& last = was[at(names, host::Trim(bounds[1]))];
    if (!date || !first || !last || After(first, date) || After(date, last)) chosen = nullptr;
  }
  if (chosen == nullptr) return from.fallback ? std::optional<std::string>(*from.fallback) : std::nullopt;
  return (*chosen)[at(columns, from.field)];
}

/// The value of a field of the row `was`, whose fields were `names`, or nothing where it has no such field.
std::optional<std::string> ValueOf(const std::vector<std::string>& names, const Cells& was, std::string_view name) {
  const auto at = std::ranges::find(names, name);
  return at == names.end() ? std::optional<std::string>() : was[at - names.begin()];
}

/// What `value` gives the row that was `was` and is `is` after the step.
std::optional<std::string> Due(const Holdings& before, const std::vector<std::string>& names, const Cells& was,
                               const std::vector<std::string>& nowNames, const Cells& is,
                               const decltype(Fill::value)& value) {
  std::optional<std::string> due;
  if (const auto* constant = std::get_if<std::string_view>(&value)) {
    due = std::string(*constant);
  } else if (const auto* field = std::get_if<FromField>(&value)) {
    due = ValueOf(names, was, field->name);
  } else if (const auto* month = std::get_if<MonthOf>(&value)) {
    due = ValueOf(names, was, month->name);
    if (due) due = due->substr(0, 8) + "01";
  } else if (const auto* from = std::get_if<From>(&value)) {
    due = FromOtherTable(before, names, was, nowNames, is, *from);
  } else if (const auto* later = std::get_if<LaterOf>(&value)) {
    const auto one = FromOtherTable(before, names, was, nowNames, is, later->one);
    const auto other = FromOtherTable(before, names, was, nowNames, is, later->other);
    due = After(other, one) ? other : one;
  }
  return due;
}

/// Whether the row of `table` meets the branch `when`.
bool Meets(const Holdings& before, const std::string& table, const std::vector<std::string>& names, const Cells& was,
           const std::vector<std::string>& nowNames, const Cells& is, const When& when) {
  const std::optional<std::string> value =
      Due(before, names, was, nowNames, is,
          std::visit([](const auto& of) -> decltype(Fill::value) { return of; }, when.of));
  if (when.test == Test::Empty) return !value;
  if (!value) return false;
  if (when.test == Test::Shared) {
    const auto field = std::ranges::find(names, std::get<FromField>(when.of).name) - names.begin();
    return std::ranges::count_if(before.rows.at(table), [&](const Cells& row) { return row[field] == value; }) > 1;
  }
  const std::string text = ToUpper(*value);
  switch (when.test) {
    case Test::Is:
      return std::ranges::any_of(host::Split(when.value, ';'),
                                 [&](const std::string& one) { return ToUpper(std::string(host::Trim(one))) == text; });
    case Test::Holds:
      return text.find(ToUpper(std::string(when.value))) != std::string::npos;
    case Test::Above:
      return After(value, std::string(when.value));
    case Test::Empty:
    case Test::Shared:
      break;
  }
  return false;
}

void Census::CheckFills(const Holdings& before, const Holdings& after, const runner::Release& release) {
  // A blank reads as an empty text once Comparable has taken its trailing blanks.
  const auto show = [](const std::optional<std::string>& text) {
    return !text ? std::string("nothing") : text->empty() ? std::string("a blank") : LeftStr(*text, 40);
  };
  // Said once for all rows.
  const auto wrong = [&](const std::string& text) {
    if (std::ranges::find(wrongFills_, text) == wrongFills_.end()) wrongFills_.push_back(text);
  };
  std::vector<const Fill*> fills;
  std::set<Place> named;
  for (const Fill& f : kFills) {
    if (f.release != release.Text()) continue;
    fills.push_back(&f);
    named.insert({std::string(f.table), std::string(f.column)});
  }
  for (const auto& [table, columns] : after.columns) {
    const auto old = before.columns.find(table);
    if (old == before.columns.end() || table == "HUBLOVERSAO") continue;
    // The fields that the step adds, and those that it drops and adds again, which kFills names.
    std::set<std::string> added;
    for (const std::string& column : columns) {
      if (named.contains({table, column}) || std::ranges::find(old->second, column) == old->second.end()) {
        added.insert(column);
      }
    }
    if (added.empty()) continue;
    // A field that kFills does not name is left empty on every row that was there, the census's or another's.
    const bool unnamed = std::ranges::any_of(added, [&](const std::string& c) { return !named.contains({table, c}); });
    // The census's rows that were there, by the values that it planted in them, and its witnesses.
    const std::set<std::string>& marks = marks_[table];
    const std::vector<PlantedKey>& witnesses = witnesses_[table];
    bool shown = false;
    for (const Cells& row : before.rows.at(table)) {
      const bool ours =
          std::ranges::any_of(row, [&](const auto& cell) { return cell && marks.contains(*cell); }) ||
          std::ranges::any_of(witnesses, [&](const PlantedKey& w) { return Find(before, table, w) == &row; });
      if (!ours && !unnamed) continue;
      const Cells* was = &row;
      // By its key where the census knows it, as the step may have changed other fields of the row.
      const Cells* is = nullptr;
      for (const auto* planted : {&rows_, &bare_}) {
        const auto key = planted->find(table);
        if (key != planted->end() && Find(before, table, key->second) == was) is = Find(after, table, key->second);
      }
      if (is == nullptr) is = FindAlike(before, after, table, *was, added);
      if (is == nullptr) continue;
      shown = shown || ours;
      for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!added.contains(columns[i]) || (!ours && named.contains({table, columns[i]}))) continue;
        const std::optional<std::string>& value = (*is)[i];
        // The branch that the row takes, else the fill without one.
        const Fill* branch = nullptr;
        const Fill* rest = nullptr;
        for (const Fill* f : fills) {
          if (f->table != table || f->column != columns[i]) continue;
          if (!f->when) {
            if (rest == nullptr) rest = f;
          } else if (branch == nullptr && Meets(before, table, old->second, *was, columns, *is, *f->when)) {
            branch = f;
          }
        }
        const Fill* fill = branch != nullptr ? branch : rest;
        if (!named.contains({table, columns[i]})) {
          if (value) {
            wrong(Format("%s fills %s.%s with %s on the rows that were there, which kFills does not say",
                         release.Text(), table, columns[i], show(value)));
          }
          continue;
        }
        std::optional<std::string> due;
        if (fill != nullptr) due = Due(before, old->second, *was, columns, *is, fill->value);
        // A fill is shown by a row that it gives a value: one that gives nothing shows no more than a missing fill,
        // unless nothing is what it gives.
        if (due || (fill != nullptr && std::holds_alternative<Nothing>(fill->value))) fillsSeen_.insert(fill);
        if (value != due) {
          wrong(Format("%s fills %s.%s with %s on the rows that were there, where %s is due", release.Text(), table,
                       columns[i], show(value), show(due)));
        }
      }
    }
    if (shown || before.rows.at(table).empty()) continue;
    // Rows of others only: what the step wrote into them shows nothing of a fill that depends on a row's data.
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (!added.contains(columns[i]) || after.values.at({table, columns[i]}).empty()) continue;
      wrong(
          Format("%s fills %s.%s on the rows that were there, but no row of the census's own was there to show the"
                 " fill: plant one in kWitnesses, and say the fill in kFills",
                 release.Text(), table, columns[i]));
    }
  }
}

void Census::CheckFillsSeen() {
  for (const Fill& fill : kFills) {
    if (!fillsSeen_.contains(&fill)) {
      wrongFills_.push_back(
          Format("%s fills %s.%s as kFills says, but no census row was there with the fields that the"
                 " fill reads, to show it: plant one in kWitnesses",
                 fill.release, fill.table, fill.column));
    }
  }
}

void Census::Account(const Holdings& before, const Holdings& after, const runner::Release& release) {
  const GivenUp givenUp(release);
  // Where each value appeared in this step.
  std::map<std::string, std::set<Place>> appeared;
  std::set<std::string> wanted;
  for (const Planted& planted : planted_) {
    if (planted.givenUpIn.empty() && !planted.at.empty()) wanted.insert(planted.value);
  }
  for (const auto& [place, values] : after.values) {
    for (const std::string& value : values) {
      if (wanted.contains(value) && !before.Holds(place, value)) appeared[value].insert(place);
    }
  }
  alive_.clear();
  for (Planted& planted : planted_) {
    if (!planted.givenUpIn.empty() || planted.at.empty()) continue;
    alive_.insert(planted.value);
    std::set<Place> now;
    bool listed = false;
    bool unlisted = false;
    for (const Place& place : planted.at) {
      if (after.Holds(place, planted.value)) {
        now.insert(place);
      } else {
        (givenUp.Names(place) ? listed : unlisted) = true;
      }
    }
    if (!listed && !unlisted) continue;
    if (const auto moved = appeared.find(planted.value); moved != appeared.end())
      now.insert(moved->second.begin(), moved->second.end());
    if (now.empty() && listed && !unlisted) planted.givenUpIn = release.Text();
    if (now.empty() && unlisted) {
      std::string where;
      for (const Place& place : planted.at) where += (where.empty() ? "" : ", ") + place.Text();
      lost_.push_back(Format(
          "%s lost the value of %s in %s, planted at %s in %s: %s. Move the value where the release keeps it, or name"
          " the column in upg_%s/given_up.txt with the reason why the release gives it up",
          release.Text(), planted.origin.Text(), where, planted.release,
          planted.reach == Reach::Bare ? "a row that no other refers to" : "a row that the others refer to",
          LeftStr(planted.value, 40), host::ReplaceAll(release.Text(), ".", "_")));
    }
    planted.at = std::move(now);
  }
}

class CensusTest : public DatabaseTest {};

TEST_P(CensusTest, EveryValueIsKeptMovedOrGivenUpOnPurpose) {
  OpenBefore(BuiltChain().Plugins().front().release.Text());
  Census census(*session);
  Holdings before;
  Holdings now = Read(*session);
  census.PlantNew(before, now, std::string(sample::kRelease));
  for (const auto& plugin : BuiltChain().Plugins()) {
    census.PlantWitnesses(plugin.release);
    before = Read(*session);
    runner::RunStep(*session, plugin);
    now = Read(*session);
    census.Account(before, now, plugin.release);
    census.CheckFills(before, now, plugin.release);
    census.PlantNew(before, now, plugin.release.Text());
  }
  for (const std::string& lost : census.Lost()) ADD_FAILURE() << lost;
  census.CheckFillsSeen();
  for (const std::string& fill : census.WrongFills()) ADD_FAILURE() << fill;
  std::size_t inPlace = 0, moved = 0, listed = 0;
  std::map<runner::Release, int> byRelease;
  for (const Planted& planted : census.Values()) {
    if (!planted.givenUpIn.empty()) {
      ++listed;
      ++byRelease[runner::Release(planted.givenUpIn)];
    } else if (planted.at == std::set<Place>{planted.origin}) {
      ++inPlace;
    } else if (!planted.at.empty()) {
      ++moved;
    }
  }
  std::cout << Format("%d values planted: %d in place, %d moved, %d given up on purpose\n", census.Values().size(),
                      inPlace, moved, listed);
  for (const auto& [release, count] : byRelease) std::cout << Format("  %s gives up %d\n", release.Text(), count);
}

INSTANTIATE_TEST_SUITE_P(, CensusTest, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
