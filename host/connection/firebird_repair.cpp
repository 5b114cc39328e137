#include "host/connection/firebird_repair.h"

#include <fmt/format.h>

#include <span>
#include <tuple>
#include <vector>

#include "host/dialect/dialect.h"
#include "host/dialect/firebird_marks.h"
#include "host/values/text.h"

namespace hublo::host::firebird {
namespace {

// The engine marks a dropped table's pages free while it commits the DROP, before the commit is recorded. A process
// killed in between leaves the table in place with its pages marked free, and the engine hands them out again to
// other tables ("doubly allocated", "wrong page type"), a damage that only grows, and the next DROP of the table hangs.
// So the table is marked first, in a commit of its own, and a connection to the file that finds a marked table
// finishes its drop before anything else can take a page. A server finishes the commit of a killed client, but a
// server killed in the commit leaves the same as a killed engine of this process. The dialect lists every mark.

// As the catalogue holds the names that a statement writes: the dialect's one rule.
std::string StoredName(const std::string& name) {
  return Dialect::Of(TTipoCon::Firebird).Stored(name);
}

std::string DescribeAs(const std::string& table, const std::string& literal) {
  return fmt::format("COMMENT ON TABLE {} IS {}", table, literal);
}

void CommitAlone(const Repair::Line& line, const std::string& sql) {
  line.commit(std::span(&sql, 1));
}

}  // namespace

void Repair::Attached() {
  idsAheadAreFree_ = false;
  FinishKilledDrops();
}

void Repair::Execute(const Statement& statement, bool inTransaction, const std::function<void()>& run) {
  if (statement.CreatesRelation() && !idsAheadAreFree_) {
    StepPastOrphanedRelationIds();
    idsAheadAreFree_ = true;
  }
  UnlessItFails([&] {
    if (statement.kind == StatementKind::DropTable && !inTransaction) return Drop(statement.table, statement.sql);
    run();
  });
}

void Repair::Commit(const std::function<void()>& commit) {
  UnlessItFails(commit);
}

// Only a commit cut short leaves pages for an id that the engine hands out again (see StepPastOrphanedRelationIds),
// and here none is cut short but by the end of this process, or of the server with the connection: the ids are
// stepped past once for each attachment, and again after a statement or commit that failed.
template <class Work>
void Repair::UnlessItFails(Work work) {
  try {
    work();
  } catch (...) {
    idsAheadAreFree_ = false;
    throw;
  }
}

void Repair::Drop(const std::string& table, const std::string& sql) {
  const auto description = Description(StoredName(table));
  if (description) CommitAlone(line_, DescribeAs(table, Quoted(kDroppingMark, '\'')));
  try {
    DropIndexesOf(table);
    CommitAlone(line_, sql);
  } catch (const DatabaseError&) {
    // Not dropped, so as it was.
    if (description) {
      CommitAlone(line_, DescribeAs(table, description->IsNull() ? "NULL" : Quoted(description->AsString(), '\'')));
    }
    throw;
  }
}

/// Nothing when there is no such table.
std::optional<Variant> Repair::Description(const std::string& stored) {
  static const std::string kDescription =
      "SELECT RDB$DESCRIPTION FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ? AND RDB$VIEW_BLR IS NULL";
  const Rows found = line_.read(kDescription, {stored});
  if (found.values.empty()) return std::nullopt;
  return found.values[0][0];
}

void Repair::FinishKilledDrops() {
  const std::string kMarked = fmt::format(
      "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$DESCRIPTION = {}", Quoted(kDroppingMark, '\''));
  for (const auto& row : line_.read(kMarked, {}).values) {
    const std::string table = Quoted(row[0].AsString(), '"');
    try {
      DropIndexesOf(table);
      CommitAlone(line_, "DROP TABLE " + table);
    } catch (const DatabaseError&) {
      // The mark stays, for the next connection to try again; the step's own DROP says why it fails.
    }
  }
}

// A DROP TABLE killed while it commits has freed the table's pages, yet the table stays; an index of it can then
// never be dropped ("expected index root"), and so neither can the table. A table without indexes can, so its keys
// and indexes go first, foreign keys before the keys that they could refer to, all in one commit before the DROP's and
// never in the DROP's own. A commit of them cut short leaves them all in the catalogue, and the mark, committed
// before, has the next connection drop them again before anything else; one refused (another table's key refers to
// this one's) leaves them all as they were.
void Repair::DropIndexesOf(const std::string& table) {
  static const std::string kIndexes =
      "SELECT TRIM(RDB$CONSTRAINT_NAME), CASE RDB$CONSTRAINT_TYPE WHEN 'FOREIGN KEY' THEN 1 ELSE 2 END"
      " FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = ?"
      " AND RDB$CONSTRAINT_TYPE IN ('FOREIGN KEY', 'PRIMARY KEY', 'UNIQUE')"
      " UNION ALL SELECT TRIM(RDB$INDEX_NAME), 3 FROM RDB$INDICES I WHERE RDB$RELATION_NAME = ? AND NOT EXISTS"
      " (SELECT 1 FROM RDB$RELATION_CONSTRAINTS C WHERE C.RDB$INDEX_NAME = I.RDB$INDEX_NAME) ORDER BY 2";
  const std::string stored = StoredName(table);
  std::vector<std::string> drops;
  for (const auto& index : line_.read(kIndexes, {stored, stored}).values) {
    const std::string name = "\"" + index[0].AsString() + "\"";
    drops.push_back(index[1].AsInteger() == 3 ? "DROP INDEX " + name
                                              : "ALTER TABLE " + table + " DROP CONSTRAINT " + name);
  }
  if (!drops.empty()) line_.commit(drops);
}

// A process killed while it commits a CREATE TABLE leaves pages in RDB$PAGES for the relation id that the table was
// given, yet RDB$DATABASE hands that id out again. The next table's primary key then fails ("cannot create index"),
// and a view that gets the id cannot be dropped when the kill came before the pages were written ("wrong page
// type"). A committed table takes the id over and its DROP frees the pages, so a scratch table is created and
// dropped until the next id holds no pages. One that a kill left behind is dropped first.
void Repair::StepPastOrphanedRelationIds() {
  static const std::string kScratch = "HUBLO$PASSAGEM";
  static const std::string kState =
      "SELECT (SELECT COUNT(*) FROM RDB$PAGES P WHERE P.RDB$RELATION_ID >= D.RDB$RELATION_ID"
      " AND NOT EXISTS (SELECT 1 FROM RDB$RELATIONS R WHERE R.RDB$RELATION_ID = P.RDB$RELATION_ID)),"
      " (SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '" +
      kScratch + "') FROM RDB$DATABASE D";
  const auto state = [&] {
    const auto row = line_.read(kState, {}).values.at(0);
    return std::pair{row[0].AsInteger() > 0, row[1].AsInteger() > 0};
  };
  // Each in a transaction of its own: the id moves on only when the CREATE is committed before the DROP.
  for (auto [orphaned, leftOver] = state(); orphaned || leftOver; std::tie(orphaned, leftOver) = state()) {
    if (!leftOver) CommitAlone(line_, "CREATE TABLE " + kScratch + " (X INTEGER)");
    Drop(kScratch, "DROP TABLE " + kScratch);
  }
}

}  // namespace hublo::host::firebird
