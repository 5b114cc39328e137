// At the newest release, Firebird and PostgreSQL hold the same database.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "host/conversion/catalogue.h"
#include "host/platform/environment.h"
#include "host/values/text.h"
#include "runner/upgrade.h"
#include "sample/sample.h"
#include "tests/support/database_test.h"
#include "tests/support/forwarding.h"
#include "tests/support/snapshot.h"

namespace hublo::test {
namespace {

/// Where a step branches on the server: the table, and a pattern for the lines that may differ.
const std::multimap<std::string, std::regex> kBranches = {
    // 21.4.1 empties and re-keys the API clients on Firebird only.
    {"CLIENTEAPITERCEIROS", std::regex("CODIGOESCRIT|CODIGOCLIENTE[=)]")},
    // 21.7.0 skips the job of the currency quotes on PostgreSQL.
    {"JOBCADASTRO", std::regex("CODIGOJOB=8\\|")},
    {"JOBOBJETO", std::regex("CODIGOJOB=8\\|")},
};

/// A table in a form that does not depend on the server: the order of the columns, the spelling of their types and
/// the names that were shortened or derived do. Lines are sorted, and those where a step branches are left out.
struct PortableTable {
  Lines schema;
  Lines rows;
};

PortableTable Portable(host::Session& session, const std::string& table) {
  static const std::regex kSpelling("BLOB SUB_TYPE BINARY|BLOB SUB_TYPE |^\\w+ (?=primary|foreign|unique|index)|BYTEA");
  PortableTable portable;
  for (const std::string& line : Describe(session, table)) {
    portable.schema.push_back(std::regex_replace(line, kSpelling, ""));
  }

  host::Rows rows = session.Query("SELECT * FROM " + table);
  HideClockTimes(rows);
  for (const auto& row : rows.values) {
    Lines cells;
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (!row[i].IsNull()) cells.push_back(Format("%s=%s", host::ToUpper(rows.names[i]), row[i]));
    }
    std::ranges::sort(cells);
    portable.rows.push_back(host::Join(cells, "|"));
  }
  for (Lines* lines : {&portable.schema, &portable.rows}) {
    const auto [first, last] = kBranches.equal_range(table);
    for (auto branch = first; branch != last; ++branch) {
      std::erase_if(*lines, [&](const std::string& line) { return std::regex_search(line, branch->second); });
    }
    std::ranges::sort(*lines);
  }
  return portable;
}

/// Each table by name, and each generator as "generator NAME" with nothing. Taken once in a process.
const std::map<std::string, PortableTable>& AtNewestRelease(TTipoCon server) {
  static std::map<TTipoCon, std::map<std::string, PortableTable>> taken;
  if (taken.contains(server)) return taken[server];
  const auto database = Database::Sample(server, BuiltChain().Newest());
  host::Session session(database->Connect(), server);
  auto& tables = taken[server];
  for (const host::Object& object : ReadObjects(session)) {
    const std::string name = host::ToUpper(object.name);
    if (object.kind == host::ObjectKind::Table) tables[name] = Portable(session, name);
    if (object.kind == host::ObjectKind::Generator) tables["generator " + name];
  }
  return tables;
}

Snapshot Whole(TTipoCon server) {
  Snapshot snapshot;
  for (const auto& [name, table] : AtNewestRelease(server)) {
    Lines& lines = snapshot[name] = table.schema;
    lines.insert(lines.end(), table.rows.begin(), table.rows.end());
    std::ranges::sort(lines);
  }
  return snapshot;
}

TEST(Agreement, BothServersEndAlikeExceptWhereAStepBranches) {
  const std::string differences = Differences(Whole(TTipoCon::Firebird), Whole(TTipoCon::PostgreSQL));
  EXPECT_TRUE(differences.empty()) << "- Firebird, + PostgreSQL\n" << differences;
}

/// The tables' columns and keys at the newest release.
Snapshot SchemaAtNewestRelease(TTipoCon server) {
  Snapshot schema;
  for (const auto& [name, table] : AtNewestRelease(server)) {
    if (!name.starts_with("generator ")) schema[name] = table.schema;
  }
  return schema;
}

/// Each table's name, then its columns and keys indented.
std::string Text(const Snapshot& schema) {
  std::string text;
  for (const auto& [name, lines] : schema) {
    text += name + "\n";
    for (const std::string& line : lines) text += "  " + line + "\n";
  }
  return text;
}

Snapshot Read(std::istream& text) {
  Snapshot schema;
  Lines* table = nullptr;
  for (std::string line; std::getline(text, line);) {
    if (line.starts_with("  ")) {
      if (table != nullptr) table->push_back(line.substr(2));
    } else {
      table = &schema[line];
    }
  }
  return schema;
}

/// A change to a step that alters the newest schema shows as a change to the stored file, which
/// HUBLO_WRITE_SCHEMA=1 writes anew.
TEST(Agreement, BothServersEndWithTheStoredSchema) {
  const std::filesystem::path stored = HUBLO_STORED_SCHEMA;
  if (host::Switch("HUBLO_WRITE_SCHEMA")) std::ofstream(stored) << Text(SchemaAtNewestRelease(TTipoCon::Firebird));
  std::ifstream file(stored);
  ASSERT_TRUE(file) << stored;
  const Snapshot expected = Read(file);
  for (const TTipoCon server : {TTipoCon::Firebird, TTipoCon::PostgreSQL}) {
    EXPECT_EQ(Differences(expected, SchemaAtNewestRelease(server)), "")
        << "- " << stored.filename() << ", + " << testing::PrintToString(server)
        << "; if the change is meant, HUBLO_WRITE_SCHEMA=1 stores the new schema";
  }
}

/// Sends Firebird the statements of a block one by one, and keeps those that met a duplicate although their row is not
/// there as they would have written it.
class DuplicateWatch final : public ForwardingConnection {
 public:
  DuplicateWatch(std::unique_ptr<Connection> inner, Lines& lost)
      : ForwardingConnection(std::move(inner)), lost_(lost) {}

  void Execute(const host::Statement& sent) override {
    const std::string& sql = sent.sql;
    if (sql.find(kHandler) == std::string::npos) return Watch(sent);
    constexpr std::string_view kOpening = "\nBEGIN ";
    for (auto start = sql.find(kOpening); start != std::string::npos;) {
      start += kOpening.size();
      const auto end = sql.find(kHandler, start);
      const std::string statement = sql.substr(start, end - start);
      try {
        Watch(statement);
      } catch (const host::DatabaseError& error) {
        if (!IsDuplicate(error)) throw;
      }
      start = sql.find(kOpening, end);
    }
  }

 private:
  static constexpr std::string_view kHandler = "\n; WHEN GDSCODE";

  static bool IsDuplicate(const host::DatabaseError& error) {
    return host::FirebirdDialect().Classify(error) == neKeyViolation;
  }

  void Watch(const host::Statement& sql) {
    try {
      Inner().Execute(sql);
    } catch (const host::DatabaseError& error) {
      if (IsDuplicate(error) && !IsStored(sql)) lost_.push_back(sql);
      throw;
    }
  }

  bool IsStored(const std::string& insert) {
    static const std::regex kHead(R"(\s*insert\s+into\s+(\w+)\s*\(([^)]*)\)\s*values\s*\()", std::regex::icase);
    std::smatch head;
    if (!std::regex_search(insert, head, kHead, std::regex_constants::match_continuous)) return false;
    const std::string values = head.suffix().str().substr(0, head.suffix().str().rfind(')'));
    Lines equal;
    for (const std::string& column : host::Split(head.str(2), ',')) {
      equal.push_back(Format("T.%0:s IS NOT DISTINCT FROM V.%0:s", column));
    }
    return !Inner()
                .Query(Format("SELECT 1 FROM %s T, (SELECT %s FROM RDB$DATABASE) V (%s) WHERE %s", head.str(1), values,
                              head.str(2), host::Join(equal, " AND ")))
                .values.empty();
  }

  Lines& lost_;
};

/// Rows that a step means to insert only where they are missing, and that the chain has stored with other values.
const std::regex kOfferedAgain(
    // 21.9.1 offers field 2480 of the ISS layout at two places.
    R"(CAMPOVERSAOISS .* \(2480, 86, )"
    // 22.1.0 spells the placeholder union with one blank less than 21.12.1.
    R"(|SINDICATO .* \(0, )");

TEST(Agreement, NoInsertIsLostToAToleratedError) {
  const auto database = Database::Sample(TTipoCon::Firebird, runner::Release(sample::kRelease));
  Lines lost;
  host::Session session(std::make_unique<DuplicateWatch>(database->Connect(), lost), TTipoCon::Firebird);
  for (const auto& plugin : BuiltChain().Plugins()) {
    runner::RunStep(session, plugin);
    std::erase_if(lost, [](const std::string& sql) { return std::regex_search(sql, kOfferedAgain); });
    EXPECT_TRUE(lost.empty()) << plugin.release.Text() << ":\n" << host::Join(lost, "\n");
    lost.clear();
  }
}

}  // namespace
}  // namespace hublo::test
