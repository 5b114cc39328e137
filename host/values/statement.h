#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace hublo::host {

/// What a statement does, for the layers that treat some statements apart.
enum class StatementKind {
  /// A data statement, a step's own, or one of a generator or a trigger.
  Other,
  CreateTable,
  DropTable,
  CreateView,
  DropView,
  /// Of a table's columns, keys, indexes or comments.
  ChangeTable,
};

/// A statement and what it is, as the dialect that wrote it tells; a text alone is one of no particular kind.
struct Statement {
  // A text is a statement as it stands, and a statement passes for its text.
  Statement(std::string sql) : sql(std::move(sql)) {}
  Statement(const char* sql) : sql(sql) {}
  operator const std::string&() const { return sql; }
  Statement(std::string sql, StatementKind kind, std::string_view table)
      : sql(std::move(sql)), kind(kind), table(table) {}

  /// CREATE TABLE or CREATE VIEW: each takes a relation of its own.
  bool CreatesRelation() const { return kind == StatementKind::CreateTable || kind == StatementKind::CreateView; }

  std::string sql;
  StatementKind kind = StatementKind::Other;
  /// The table or view that it acts on, as the statement names it; empty for Other.
  std::string table;
};

/// Whether a step's own statement drops what it names: DROP …, or ALTER … DROP …. A step writes its statements as
/// text, and so they are known only by their words.
bool Drops(std::string_view sql);

}  // namespace hublo::host
