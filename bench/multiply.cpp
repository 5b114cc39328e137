// The sample at a customer's size: more companies, each a copy of one of the sample's.

#include <algorithm>
#include <map>
#include <set>

#include "bench/bench.h"
#include "framework/util.h"
#include "host/conversion/catalogue.h"
#include "host/values/text.h"

namespace hublo::bench {
namespace {

using test::Database;

constexpr std::string_view kCompany = "CODIGOEMPRESA";
/// Numbers the copies, 1 for the first one past the original.
constexpr std::string_view kCopies = "BENCHCOPIA";

struct CompanyTable {
  std::string name;
  std::vector<std::string> columns;
  /// Of the other company tables, those that its foreign keys point to.
  std::set<std::string> parents;
};

bool HasCompany(const std::vector<std::string>& columns) {
  return std::ranges::any_of(columns, [](const std::string& column) { return host::ToUpper(column) == kCompany; });
}

/// The tables whose primary key holds the company, each after those that it points to.
std::vector<CompanyTable> CompanyTables(host::Session& session) {
  std::map<std::string, CompanyTable> found;
  for (const host::Object& object : host::ReadObjects(session)) {
    if (object.kind != host::ObjectKind::Table) continue;
    const std::vector<host::Key> keys = host::ReadKeys(session, object.name);
    const auto primary = std::ranges::find(keys, host::KeyKind::Primary, &host::Key::kind);
    if (primary == keys.end() || !HasCompany(primary->columns)) continue;
    CompanyTable table{host::ToUpper(object.name), {}, {}};
    for (const host::Column& column : host::ReadColumns(session, object.name)) {
      table.columns.push_back(host::ToUpper(column.name));
    }
    for (const host::Key& key : keys) {
      if (key.kind == host::KeyKind::Foreign) table.parents.insert(host::ToUpper(key.parent));
    }
    found.emplace(table.name, std::move(table));
  }
  std::vector<CompanyTable> ordered;
  std::set<std::string> placed;
  while (!found.empty()) {
    const auto ready = std::ranges::find_if(found, [&](const auto& entry) {
      return std::ranges::all_of(entry.second.parents, [&](const std::string& parent) {
        return parent == entry.first || placed.contains(parent) || !found.contains(parent);
      });
    });
    if (ready == found.end()) throw Erro("the company tables' foreign keys form a cycle");
    placed.insert(ready->first);
    ordered.push_back(std::move(ready->second));
    found.erase(ready);
  }
  return ordered;
}

long Number(const host::Rows& rows) {
  return rows.values.at(0).at(0).IsNull() ? 0 : rows.values.at(0).at(0).AsInteger();
}

}  // namespace

std::unique_ptr<Database> Multiplied(const Database& sample, int times) {
  auto database = sample.Copy();
  if (times == 1) return database;
  host::Session session(database->Connect(), database->server);
  const std::vector<CompanyTable> tables = CompanyTables(session);

  long lowest = 0;
  long highest = 0;
  for (const CompanyTable& table : tables) {
    lowest = std::min(lowest, Number(session.Query(Format("SELECT MIN(%s) FROM %s", kCompany, table.name))));
    highest = std::max(highest, Number(session.Query(Format("SELECT MAX(%s) FROM %s", kCompany, table.name))));
  }
  const long stride = highest - lowest + 1;
  if (highest + stride * (times - 1) > 32767) throw Erro(Format("%d times the companies are too many", times));

  session.Execute(Format("CREATE TABLE %s (N INTEGER NOT NULL)", kCopies));
  std::vector<std::string> copies;
  for (int copy = 1; copy < times; ++copy) copies.push_back(Format("INSERT INTO %s (N) VALUES (%d)", kCopies, copy));
  session.Begin();
  session.ExecuteBlock(copies, {});
  for (const CompanyTable& table : tables) {
    std::vector<std::string> values;
    for (const std::string& column : table.columns) {
      values.push_back(column == kCompany ? Format("T.%s + C.N * %d", column, stride) : "T." + column);
    }
    session.Execute(Format("INSERT INTO %s (%s) SELECT %s FROM %s T CROSS JOIN %s C WHERE T.%s <= %d", table.name,
                           host::Join(table.columns, ", "), host::Join(values, ", "), table.name, kCopies, kCompany,
                           highest));
  }
  session.Commit();
  session.Execute(Format("DROP TABLE %s", kCopies));
  // A database in use has statistics.
  if (database->server == TTipoCon::PostgreSQL) session.Execute("VACUUM ANALYZE");
  return database;
}

long RowsOf(const Database& database) {
  host::Session session(database.Connect(), database.server);
  long rows = 0;
  for (const host::Object& object : host::ReadObjects(session)) {
    if (object.kind == host::ObjectKind::Table) {
      rows += Number(session.Query("SELECT COUNT(*) FROM " + host::Dialect::Quote(object.name)));
    }
  }
  return rows;
}

}  // namespace hublo::bench
