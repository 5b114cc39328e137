#include "tests/support/recording.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <stdexcept>

#include "framework/util.h"
#include "host/values/text.h"
#include "runner/upgrade.h"
#include "sample/sample.h"
#include "tests/support/answers.h"
#include "tests/support/database.h"
#include "tests/support/forwarding.h"

namespace hublo::test {
namespace {

using host::Column;
using host::Key;
using host::KeyKind;
using host::ObjectKind;

/// Matches the start of a text and keeps the groups; Rest is what follows.
class Match {
 public:
  bool operator()(const std::string& text, const char* pattern) {
    static std::map<const char*, std::regex> compiled;
    const std::regex& expression = compiled.try_emplace(pattern, pattern).first->second;
    return std::regex_search(text, groups_, expression, std::regex_constants::match_continuous);
  }
  std::string operator[](std::size_t group) const { return groups_[group]; }
  std::string Rest() const { return groups_.suffix(); }

 private:
  std::smatch groups_;
};

/// The query for a table's shape, which finds no rows but the table's fields.
const std::regex kShape(R"(SELECT \* FROM (\w+) WHERE 1 = 0)");
/// What sets Oracle's dictionary query of 22.6.0 apart.
constexpr std::string_view kCharColumns = " from USER_TAB_COLS tabfld ";

[[noreturn]] void Refuse(const std::string& reason) {
  throw host::DatabaseError(reason, "42000");
}

template <class Item>
Item& Named(std::vector<Item>& items, const std::string& name) {
  const auto found = std::ranges::find(items, name, &Item::name);
  if (found == items.end()) Refuse(name + " does not exist");
  return *found;
}

template <class Item>
void Add(std::vector<Item>& items, Item item) {
  if (std::ranges::count(items, item.name, &Item::name) != 0) Refuse(item.name + " already exists");
  items.push_back(std::move(item));
}

template <class Item>
void Drop(std::vector<Item>& items, const std::string& name) {
  items.erase(items.begin() + (&Named(items, name) - items.data()));
}

template <class Kind>
std::string Letter(Kind kind) {
  return {static_cast<char>(kind)};
}

std::vector<std::string> Names(const std::string& list) {
  return host::Split(host::ReplaceAll(list, " DESC", " "), ',');
}

/// The items of the list in parentheses that `text` begins with, split at the commas outside inner parentheses, and
/// what follows the list in `rest`. None where the list is not closed.
std::optional<std::vector<std::string>> Items(const std::string& text, std::string& rest) {
  std::vector<std::string> items(1);
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(' && depth++ == 0) continue;
    if (c == ')' && --depth == 0) {
      rest = host::Trim(text.substr(i + 1));
      for (std::string& item : items) item = std::string(host::Trim(item));
      return items;
    }
    if (depth == 1 && c == ',') {
      items.emplace_back();
    } else if (depth > 0) {
      items.back() += c;
    } else {
      break;
    }
  }
  return std::nullopt;
}

/// What the recording does not know how to follow. It refuses it, since passing it by would leave the tables that
/// it tracks unlike the server's, and the rules that it checks unchecked.
[[noreturn]] void Unfollowed(const std::string& what) {
  Refuse("the recording cannot follow " + what + "; teach tests/support/recording.cpp this form");
}

}  // namespace

void RecordingConnection::Execute(const host::Statement& statement) {
  const std::string& sql = statement.sql;
  sent.push_back(sql);
  if (answer) answer(sql);
  try {
    Follow(host::ReplaceAll(host::ToUpper(host::Trim(sql)), "\"", ""));
  } catch (const host::DatabaseError& refusal) {
    throw host::DatabaseError(Format("step %s sent what the server refuses: %s\n%s", step, refusal.what(), sql),
                              refusal.SqlState());
  }
}

namespace {

/// The type as a statement names it, without its size.
std::string BaseName(const std::string& type) {
  return type.substr(0, type.find('('));
}

bool IsTemporal(const host::ColumnType& type) {
  return type.kind == ftDate || type.kind == ftTime || type.kind == ftTimeStamp;
}

}  // namespace

std::string RecordingConnection::InPlaceRefusal(const std::string& fromName, const std::string& toName) const {
  if (fromName == toName) return {};
  const host::ColumnType from = dialect_.ParseType(fromName);
  const host::ColumnType to = dialect_.ParseType(toName);
  if (sqlServer_) {
    // ALTER COLUMN converts the values as an assignment would, and only where the conversion is implicit.
    const bool number = from.IsExactNumber() || from.kind == ftFloat;
    const bool toNumber = to.IsExactNumber() || to.kind == ftFloat;
    const bool binary = from.kind == ftBlob;
    const bool toBinary = to.kind == ftBlob;
    if ((number && IsTemporal(to)) || (IsTemporal(from) && toNumber) || (from.kind == ftDate && to.kind == ftTime) ||
        (from.kind == ftTime && to.kind == ftDate) || (from.IsText() && toBinary) || (binary && to.IsText())) {
      return Format("%s does not convert implicitly to %s", fromName, toName);
    }
    return {};
  }
  if (from.IsText() && to.IsText()) {
    if (from.kind != to.kind && from.size != to.size) {
      return "ORA-01439: a filled CHAR column becomes VARCHAR2, or back, only at the same size";
    }
    // Its values are padded to the full size.
    if (from.kind == ftFixedChar && to.kind == ftFixedChar && to.size < from.size) {
      return "ORA-01441: a filled CHAR column shrinks only under BLANK_TRIMMING";
    }
    return {};
  }
  if (from.kind == ftFMTBcd && to.kind == ftFMTBcd) {
    // The digits before the point count as well: NUMBER(5,3) does not become NUMBER(5,4).
    return to.size < from.size || to.scale < from.scale || to.size - to.scale < from.size - from.scale
               ? "ORA-01440: the precision, the scale or the digits before the point of a filled column do not "
                 "decrease"
               : "";
  }
  if (from.kind == ftDate && to.kind == ftTimeStamp) return {};
  return "ORA-01439: the type of a filled column does not change";
}

std::string RecordingConnection::KeyRefusal(const std::string& own, const std::string& referred) const {
  if (sqlServer_) {
    // Msg 1778 and 1753.
    return own == referred ? "" : "a foreign key's columns have the types of those that it refers to";
  }
  // ORA-02267; a key that Oracle took between CHAR and VARCHAR2 would compare them without blank padding.
  return BaseName(own) == BaseName(referred) ? "" : "ORA-02267: a key ties CHAR to CHAR and VARCHAR2 to VARCHAR2";
}

bool RecordingConnection::AnswersItself(const host::Dialect& dialect, const std::string& sql) {
  return sql == host::Trim(dialect.traits.catalogue.objects) || std::regex_match(sql, kShape) ||
         sql.find(kCharColumns) != std::string::npos || sql == dialect.traits.claim ||
         sql == dialect.traits.claimHolders;
}

host::Rows RecordingConnection::Query(const std::string& sql) {
  host::Rows rows;
  if (sql == host::Trim(catalogue_.objects)) {
    for (const auto& [name, kind] : objects_) rows.values.push_back({Letter(kind), name});
    return rows;
  }
  sent.push_back(sql);
  if (answer) {
    rows = answer(sql);
  } else if (sql.find(kCharColumns) != std::string::npos) {
    rows = CharColumns();
  } else if (sql == dialect_.traits.claim) {
    // Nobody else claims the database.
    rows.values = {{1}};
  } else if (!AnswersItself(dialect_, sql)) {
    rows = StoredAnswer(sql);
  }
  asked.clear();
  if (std::smatch shape; std::regex_match(sql, shape, kShape)) rows.names = ColumnsOf(shape[1]);
  if (rows.names.empty()) {
    // The fields that a caller may ask for are among the query's words.
    const std::regex word(R"(\w+)");
    rows.names.assign(std::sregex_token_iterator(sql.begin(), sql.end(), word), {});
  }
  return rows;
}

host::Rows RecordingConnection::StoredAnswer(const std::string& sql) {
  const std::string& query = asked.empty() ? sql : asked;
  const std::string key = Answers::Key(dialect_, query);
  const std::size_t time = times_[{step, key}]++;
  if (auto rows = Answers::Stored().Find(step, key, time)) return std::move(*rows);
  // Not an Erro: a step that tolerates a failing query must not take this one for the server's refusal.
  throw std::logic_error(Format(
      "the run on PostgreSQL asked this query of step %s %d times, not %d, so the recording has no answer for it: %s\n"
      "Where a change to the steps, the sample or the host changed what they ask, renew the answers with "
      "scripts/recorded-sql answers >tests/support/answers.txt",
      step, time, time + 1, query));
}

host::Rows RecordingConnection::Lookup(const std::string& sql, const std::string& name) {
  host::Rows rows;
  if (sql == catalogue_.owners) {
    for (const auto& [owner, table] : tables_) {
      for (const Key& key : table.keys) {
        if (key.name == name) rows.values.push_back({owner, Letter(key.kind)});
      }
    }
    return rows;
  }
  const auto table = tables_.find(name);
  if (table == tables_.end()) return rows;
  if (sql == catalogue_.columns) {
    for (const Column& column : table->second.columns) {
      rows.values.push_back({column.name, column.type, column.notNull ? 1 : 0, column.pending ? 1 : 0});
    }
    return rows;
  }
  for (const Key& key : table->second.keys) {
    for (std::size_t i = 0; i < key.columns.size(); ++i) {
      const Variant referred = key.parentColumns.empty() ? Variant() : Variant(key.parentColumns[i]);
      rows.values.push_back({key.name, Letter(key.kind), key.columns[i], 0, key.parent, referred,
                             key.cascadesDelete ? 1 : 0, key.cascadesUpdate ? 1 : 0});
    }
  }
  return rows;
}

void RecordingConnection::Follow(const std::string& ddl) {
  Match m;
  if (m(ddl, R"(CREATE TABLE (\w+) ?(?=\())")) {
    const std::string name = m[1];
    std::string rest;
    const auto items = Items(m.Rest(), rest);
    if (!items || !rest.empty()) Unfollowed("the definition of " + name);
    objects_[name] = ObjectKind::Table;
    tables_[name];
    // The columns first: a constraint may name a column that comes after it.
    for (const bool constraints : {false, true}) {
      for (const std::string& item : *items) {
        if (item.starts_with("CONSTRAINT ") == constraints) Alter(name, "ADD " + item);
      }
    }
  } else if (m(ddl, R"(CREATE (?:OR \w+ )?(VIEW|SEQUENCE|TRIGGER) (\w+))")) {
    objects_[m[2]] = m[1] == "VIEW"      ? ObjectKind::View
                     : m[1] == "TRIGGER" ? ObjectKind::Trigger
                                         : ObjectKind::Generator;
    if (m[1] == "VIEW") tables_[m[2]].columns = {{"ANY", "INT"}};
  } else if (m(ddl, R"(ALTER TRIGGER (\w+) )")) {
    if (!objects_.contains(m[1])) Refuse(m[1] + " does not exist");
  } else if (m(ddl, R"(DROP (?:TABLE|VIEW|SEQUENCE|TRIGGER) (\w+))")) {
    objects_.erase(m[1]);
    tables_.erase(m[1]);
  } else if (m(ddl, R"(CREATE (UNIQUE )?INDEX (\w+) ON (\w+) \(([^)]*)\)(?: WHERE \w+ IS NOT NULL)?$)")) {
    Add(Existing(m[3]).keys, {m[2], m[1].empty() ? KeyKind::Index : KeyKind::UniqueIndex, Names(m[4])});
  } else if (m(ddl, R"(DROP INDEX (\w+))")) {
    for (auto& entry : tables_) std::erase_if(entry.second.keys, [&](const Key& key) { return key.name == m[1]; });
  } else if (m(ddl, R"(ALTER TABLE (\w+) )")) {
    Alter(m[1], m.Rest());
  } else if (m(ddl, R"(EXEC SP_RENAME '(\w+)\.(\w+)', '(\w+)')")) {
    Alter(m[1], Format("RENAME COLUMN %s TO %s", m[2], m[3]));
  } else if (m(ddl, R"((?:BEGIN )?EXECUTE IMMEDIATE '([^']*)'; )")) {
    Follow(m[1]);
    Follow(m.Rest());
  } else if (m(ddl, R"(ALTER SESSION )")) {
    // It changes no table.
  } else if (m(ddl, R"((?:CREATE|ALTER) (?:[A-Z]+ )*(?:TABLE|INDEX|VIEW|SEQUENCE|TRIGGER)\b)")) {
    // Users and databases are the server's, and no table of the database changes with them.
    Unfollowed(LeftStr(ddl, 80));
  }
}

void RecordingConnection::Alter(const std::string& name, const std::string& clause) {
  Table& table = Existing(name);
  Match m;
  if (!sqlServer_ && m(clause, R"((ADD|MODIFY) ?(?=\())")) {
    // Oracle's list of columns or constraints, each as it would be alone.
    const std::string verb = m[1];
    std::string rest;
    const auto items = Items(m.Rest(), rest);
    if (!items || !rest.empty()) Unfollowed("ALTER TABLE " + name + " " + clause);
    for (const std::string& item : *items) Alter(name, verb + " " + item);
  } else if (
      m(clause,
        R"(ADD CONSTRAINT (\w+) (PRIMARY KEY|UNIQUE|FOREIGN KEY) ?\(([^)]*)\)(?: REFERENCES (\w+) ?\(([^)]*)\))?( ON DELETE CASCADE)?( ON UPDATE CASCADE)?$)")) {
    for (const std::string& column : Names(m[3])) Named(table.columns, column);
    Key key{.name = m[1],
            .kind = static_cast<KeyKind>(m[2][0]),
            .columns = Names(m[3]),
            .parent = m[4],
            .parentColumns = Names(m[5]),
            .cascadesDelete = !m[6].empty(),
            .cascadesUpdate = !m[7].empty()};
    if ((key.kind == KeyKind::Foreign) == key.parent.empty()) Unfollowed("ALTER TABLE " + name + " " + clause);
    if (!key.parent.empty()) CheckKey(name, key);
    Add(table.keys, std::move(key));
  } else if (
      m(clause,
        R"(ADD (?!CONSTRAINT )(\w+) (\w+(?:\([^)]*\))?)( NOT NULL)?( CONSTRAINT NOTFILLED\w* CHECK \([^)]*\))?$)")) {
    Add(table.columns, {m[1], m[2], !m[3].empty(), !m[4].empty()});
  } else if (m(clause, R"((?:ENABLE|DISABLE) TRIGGER (\w+)$)")) {
    if (!objects_.contains(m[1])) Refuse(m[1] + " does not exist");
  } else if (m(clause, R"(DROP CONSTRAINT NOTFILLED\w*$)")) {
    for (Column& column : table.columns) column.pending = false;
  } else if (m(clause, R"(DROP CONSTRAINT (\w+)(?: DROP INDEX)?$)")) {
    Drop(table.keys, m[1]);
  } else if (m(clause, R"(DROP COLUMN (\w+)$)")) {
    Drop(table.columns, m[1]);
  } else if (m(clause, R"(RENAME COLUMN (\w+) TO (\w+)$)")) {
    Named(table.columns, m[1]).name = m[2];
    for (Key& key : table.keys) std::ranges::replace(key.columns, m[1], m[2]);
  } else if (m(clause, R"((?:MODIFY|ALTER COLUMN) (\w+)(?: (?!NOT |NULL)(\w+(?:\([^)]*\))?))?( NOT NULL| NULL)?$)")) {
    Column& column = Named(table.columns, m[1]);
    // SQL Server documents ALTER COLUMN as refused for a column that a key or index holds.
    if (sqlServer_ && clause.starts_with("ALTER COLUMN")) {
      for (const Key& key : table.keys) {
        if (std::ranges::count(key.columns, column.name) != 0) Refuse(key.name + " holds " + column.name);
      }
    }
    if (!m[2].empty()) Retype(name, column, m[2]);
    if (!m[3].empty()) column.notNull = m[3] == " NOT NULL";
  } else {
    Unfollowed("ALTER TABLE " + name + " " + clause);
  }
}

void RecordingConnection::Retype(const std::string& table, Column& column, const std::string& type) {
  if (const std::string refusal = InPlaceRefusal(column.type, type); !refusal.empty()) Refuse(refusal);
  column.type = type;
  // The keys that tie the column, from either end, must still be taken. SQL Server lets no key hold it.
  if (sqlServer_) return;
  for (const auto& [owner, other] : tables_) {
    for (const Key& key : other.keys) {
      const bool ties = (owner == table && std::ranges::count(key.columns, column.name) != 0) ||
                        (key.parent == table && std::ranges::count(key.parentColumns, column.name) != 0);
      if (ties && tables_.contains(key.parent)) CheckKey(owner, key);
    }
  }
}

void RecordingConnection::CheckKey(const std::string& table, const Key& key) {
  Table& parent = Existing(key.parent);
  for (std::size_t i = 0; i < key.columns.size() && i < key.parentColumns.size(); ++i) {
    const std::string& own = Named(Existing(table).columns, key.columns[i]).type;
    const std::string& referred = Named(parent.columns, key.parentColumns[i]).type;
    if (const std::string refusal = KeyRefusal(own, referred); !refusal.empty()) {
      Refuse(Format("%s: %s.%s is %s, %s.%s is %s", refusal, table, key.columns[i], own, key.parent,
                    key.parentColumns[i], referred));
    }
  }
}

host::Rows RecordingConnection::CharColumns() {
  // Oracle's dictionary, as 22.6.0 asks it: the CHAR columns of tables other than the history's, the backups' and
  // the tools'.
  static const std::regex kLeftOut(R"(.*\$.*|LOGMNR.*|SQLPLUS.*|HELP|.*BACKUP.*|.*HS)");
  static const std::regex kChar(R"(CHAR\((\d+) CHAR\))");
  host::Rows rows{{"TAB_KEY", "FLD_KEY", "NULO", "TIPO", "TAM"}, {}};
  for (const auto& [name, table] : tables_) {
    if (objects_[name] != ObjectKind::Table || std::regex_match(name, kLeftOut)) continue;
    std::vector<const Column*> columns;
    for (const Column& column : table.columns) columns.push_back(&column);
    std::ranges::sort(columns, {}, &Column::name);
    for (const Column* column : columns) {
      std::smatch length;
      if (!std::regex_match(column->type, length, kChar) || column->name.find('$') != std::string::npos) continue;
      rows.values.push_back({name, column->name, column->notNull ? "1" : "0", "CHAR", std::stoll(length[1])});
    }
  }
  return rows;
}

std::vector<std::string> RecordingConnection::ColumnsOf(const std::string& table) {
  std::vector<std::string> names;
  for (const Column& column : Existing(table).columns) names.push_back(column.name);
  return names;
}

RecordingConnection::Table& RecordingConnection::Existing(const std::string& table) {
  if (!tables_.contains(table)) Refuse(table + " does not exist");
  return tables_[table];
}

void Recording::UpgradeUntil(std::string_view release) {
  connection.step = "init";
  runner::Init(session);
  for (const auto& plugin : BuiltChain().Between(runner::Release(sample::kRelease), PluginOf(release).anterior)) {
    connection.step = plugin.release.Text();
    runner::RunStep(session, plugin);
  }
}

std::vector<std::string> Recording::RunStep(std::string_view release) {
  connection.sent.clear();
  connection.step = release;
  runner::RunStep(session, PluginOf(release));
  return connection.sent;
}

namespace {

/// Keeps what a real server is sent, but for the catalogue queries.
class Recorder final : public ForwardingConnection {
 public:
  Recorder(std::unique_ptr<Connection> inner, TTipoCon server, std::vector<std::string>& sent)
      : ForwardingConnection(std::move(inner)),
        objects_(host::Dialect::Of(server).traits.catalogue.objects),
        sent_(sent) {}

  void Execute(const host::Statement& statement) override {
    sent_.push_back(statement);
    Inner().Execute(statement);
  }
  host::Rows Query(const std::string& sql) override {
    if (sql != host::Trim(objects_)) sent_.push_back(sql);
    return Inner().Query(sql);
  }

 private:
  const std::string& objects_;
  std::vector<std::string>& sent_;
};

/// What a step sent, with the message that it showed last before.
using Take = std::function<void(const std::string& step, std::string sql, const std::string& shown)>;

/// Takes an empty database to the newest release and hands over each statement, once the next message or the end of
/// its step shows that nothing more comes before them.
void Record(TTipoCon server, const Take& take) {
  std::vector<std::string> sent;
  std::unique_ptr<Database> database;
  std::optional<Recording> recording;
  std::optional<host::Session> real;
  if (server == TTipoCon::Oracle || server == TTipoCon::SqlServer) {
    recording.emplace(server);
  } else {
    // The recording follows only the DDL of the two servers that it stands in for.
    database = Database::Empty(server);
    real.emplace(std::make_unique<Recorder>(database->Connect(), server, sent), server);
  }
  host::Session& session = recording ? recording->session : *real;
  std::vector<std::string>& received = recording ? recording->connection.sent : sent;

  std::string step = "init";
  std::string shown;
  const auto keep = [&] {
    for (std::string& sql : received) {
      // The markers of transactions and connections are no statements.
      if (sql.find_first_of(" \n") != std::string::npos) take(step, std::move(sql), shown);
    }
    received.clear();
  };
  session.onProgress = [&](std::string_view message) {
    keep();
    shown = message;
  };
  runner::Init(session);
  keep();
  // As an upgrade does before it reads the release; it is sent with the first step's statements.
  session.ClaimAlone(std::chrono::seconds(0));
  for (const auto& plugin : BuiltChain().Plugins()) {
    step = plugin.release.Text();
    shown.clear();
    if (recording) recording->connection.step = step;
    runner::RunStep(session, plugin);
    keep();
  }
}

}  // namespace

std::vector<Sent> RecordedStream(TTipoCon server) {
  std::vector<Sent> stream;
  Record(server, [&](const std::string& step, std::string sql, const std::string&) {
    stream.push_back({step, std::move(sql)});
  });
  return stream;
}

std::vector<SchemaChange> RecordedSchemaChanges() {
  static const std::regex kChange("(CREATE|ALTER|DROP) ", std::regex::icase);
  std::vector<SchemaChange> changes;
  Record(TTipoCon::Oracle, [&](const std::string& step, std::string sql, const std::string& shown) {
    if (step != "init" && std::regex_search(sql, kChange, std::regex_constants::match_continuous)) {
      changes.push_back({runner::Release(step), std::move(sql), shown});
    }
  });
  return changes;
}

}  // namespace hublo::test
