/*
 * Writes the SQL that the servers' dialects share and converts names and column types between the
 * forms that steps, catalogue and statements use. Nothing here reaches a database: the methods
 * return text or Statements for the caller to run. Of picks the dialect; what differs without code
 * is read from `traits`, and the rest by overriding the virtual methods, which some defaults call
 * in turn. Names are put into statements as given, except where a method quotes them itself.
 */
#include "host/dialect/dialect.h"

#include <fmt/format.h>

#include "framework/util.h"
#include "host/values/parse.h"
#include "host/values/text.h"

namespace hublo::host {
namespace {

// FNV-1a. Derived names are stored in databases, so this must never change.
std::uint32_t Hash(std::string_view text) {
  std::uint32_t hash = 2166136261U;
  // Upper-casing makes names that differ just in case hash alike. The cast matters for bytes above
  // 127, which a signed char would extend with ones and so hash differently from one platform to
  // another.
  for (const char c : ToUpper(text)) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
  return hash;
}

}  // namespace

const Dialect& Dialect::Of(TTipoCon server) {
  switch (server) {
    case TTipoCon::Firebird:
      return FirebirdDialect();
    case TTipoCon::Oracle:
      return OracleDialect();
    case TTipoCon::SqlServer:
      return SqlServerDialect();
    case TTipoCon::PostgreSQL:
      return PostgreSqlDialect();
  }
  throw Erro("Tipo de Conexão Inválida!");
}

// How the server stores a name written without quotes. Stored and Written both rest on it, so a
// server that folds otherwise needs just this overridden.
std::string Dialect::FoldCase(std::string_view name) const {
  return ToUpper(name);
}

std::string Dialect::Stored(std::string_view name) const {
  // Bare aluno is folded to ALUNO, while "a""b" in quotes keeps its case and becomes a"b. A name
  // that opens with a quote must also close with one, since its last character is dropped unseen.
  if (name.size() < 2 || !name.starts_with('"')) return FoldCase(name);
  return ReplaceAll(std::string(name.substr(1, name.size() - 2)), "\"\"", "\"");
}

std::string Dialect::Quote(std::string_view stored) {
  return Quoted(stored, '"');
}

std::string Dialect::Written(std::string_view stored) const {
  const std::string upper = ToUpper(stored);
  // The second test holds when the first character is a letter; an empty name fails it and is
  // quoted.
  const bool plain = upper.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos &&
                     upper.find_first_not_of("0123456789_") == 0;
  // Bare is right only if the server folds the name back to what is stored. Where names fold to
  // upper case, ALUNO stays bare but Aluno is quoted; where they fold to lower case, aluno is
  // written ALUNO.
  return plain && Stored(upper) == stored ? upper : Quote(stored);
}

std::string Dialect::Fit(std::string_view name) const {
  // A name exactly at the limit is kept. The length is counted in bytes.
  return name.size() <= traits.maxNameLength ? std::string(name) : Derive(name, {});
}

std::string Dialect::Derive(std::string_view name, std::string_view salt) const {
  // The suffix is nine characters, an underscore and eight hex digits, so a limit of 30 keeps the
  // first 21 bytes of the name. The hash covers the whole name and the salt, which tells apart
  // long names that begin alike. The limit must be at least nine.
  const std::string suffix = fmt::format("_{:08X}", Hash(fmt::format("{}.{}", salt, name)));
  return std::string(name.substr(0, traits.maxNameLength - suffix.size())) + suffix;
}

std::string Dialect::TypeName(const ColumnType& type) const {
  // The first entry for a kind decides its name, so where a kind is listed twice the order in
  // `traits.types` matters.
  for (const auto& [kind, name] : traits.types) {
    if (kind == type.kind) return Format(name, type.size, type.scale);
  }
  throw Erro(Format("a column cannot have the field type %d", type.kind));
}

// Works backwards: it reads the numbers after "(" and ",", then tries each kind until TypeName
// writes exactly the same text. NUMERIC(15,2) gives 15 and 2; a missing number counts as 0. A
// blank after the comma would also give 0. Where two kinds share a name, the first listed is
// returned.
ColumnType Dialect::ParseType(std::string_view name) const {
  const auto numberAfter = [&](char opener) {
    const auto at = name.find(opener);
    if (at == std::string_view::npos) return 0;
    const auto digits = name.substr(at + 1, name.find_first_not_of("0123456789", at + 1) - at - 1);
    return static_cast<int>(ParseInteger(digits).value_or(0));
  };
  for (const auto& entry : traits.types) {
    const ColumnType type{entry.first, numberAfter('('), numberAfter(',')};
    if (TypeName(type) == name) return type;
  }
  return {};
}

std::string Dialect::TemporalLiteral(TFieldType kind, std::string_view iso) const {
  // The type's name stands before the text, as in DATE '2024-01-31'.
  return Format("%s '%s'", TypeName({kind}), iso);
}

Statement Dialect::CreateTable(std::string_view table, std::span<const Column> columns, const Key& primaryKey) const {
  std::vector<std::string> elements;
  for (const Column& column : columns) {
    elements.push_back(Format("%s %s%s", column.name, column.type, column.notNull ? " NOT NULL" : ""));
  }
  if (!primaryKey.columns.empty()) {
    elements.push_back(Format("CONSTRAINT %s PRIMARY KEY (%s)", primaryKey.name, Join(primaryKey.columns, ", ")));
  }
  return {Format("CREATE TABLE %s (%s)", table, Join(elements, ", ")), StatementKind::CreateTable, table};
}

Statement Dialect::DropTable(std::string_view table) const {
  return {Format("DROP TABLE %s", table), StatementKind::DropTable, table};
}

Statement Dialect::CreateView(std::string_view view, std::string_view select) const {
  return {Format("CREATE VIEW %s AS %s", view, select), StatementKind::CreateView, view};
}

Statement Dialect::DropView(std::string_view view) const {
  return {Format("DROP VIEW %s", view), StatementKind::DropView, view};
}

Statements Dialect::AddColumn(std::string_view table, const Column& column) const {
  // `notNull` is not written here, so the column takes NULL until AlterNullability says otherwise.
  return {OfTable(table, Format("ALTER TABLE %s ADD %s %s", table, column.name, column.type))};
}

Statements Dialect::ClearPending(std::string_view /*table*/, std::string_view /*column*/) const {
  // The AddColumn above leaves no mark, so there is nothing to remove; a dialect whose AddColumn
  // sets one has to override this too.
  return {};
}

Statement Dialect::DropColumn(std::string_view table, std::string_view column) const {
  return OfTable(table, Format("ALTER TABLE %s DROP COLUMN %s", table, column));
}

Statement Dialect::RenameColumn(std::string_view table, std::string_view column, std::string_view to) const {
  return OfTable(table, Format("ALTER TABLE %s RENAME COLUMN %s TO %s", table, column, to));
}

Statements Dialect::MoveColumn(std::string_view /*table*/, std::string_view /*column*/,
                               std::size_t /*position*/) const {
  return {};
}

Statement Dialect::AlterNullability(std::string_view table, const Column& column) const {
  return OfTable(
      table, Format("ALTER TABLE %s ALTER COLUMN %s %s NOT NULL", table, column.name, column.notNull ? "SET" : "DROP"));
}

Statement Dialect::ReplaceColumn(std::string_view table, std::string_view column, std::string_view copy) const {
  // The drop comes first because the copy can take the name only once it is free. Both parts come
  // from virtual methods, so a dialect's own versions are used here.
  return OfTable(table, DropColumn(table, column).sql + "; " + RenameColumn(table, copy, column).sql);
}

Statement Dialect::CreateKey(std::string_view table, const Key& key, bool /*nullable*/) const {
  const std::string columns = Join(key.columns, ", ");
  if (key.IsIndex()) {
    // Join puts text only between the columns, so the last DESC is added by hand: A and B become
    // "A DESC, B DESC". The direction holds for the whole index.
    return OfTable(table, Format("CREATE %sINDEX %s ON %s (%s)", key.kind == KeyKind::UniqueIndex ? "UNIQUE " : "",
                                 key.name, table, key.descending ? Join(key.columns, " DESC, ") + " DESC" : columns));
  }
  const std::string add = Format("ALTER TABLE %s ADD CONSTRAINT %s ", table, key.name);
  if (key.kind != KeyKind::Foreign) {
    return OfTable(table, add + Format("%s (%s)", key.kind == KeyKind::Primary ? "PRIMARY KEY" : "UNIQUE", columns));
  }
  return OfTable(table, add + Format("FOREIGN KEY (%s) REFERENCES %s (%s)%s%s", columns, key.parent,
                                     Join(key.parentColumns, ", "), key.cascadesDelete ? " ON DELETE CASCADE" : "",
                                     key.cascadesUpdate ? " ON UPDATE CASCADE" : ""));
}

Statement Dialect::DropKey(std::string_view table, const Key& key) const {
  // Quoting keeps the name's case, so key.name must be as the catalogue holds it, whereas
  // CreateKey writes the name as given.
  if (key.IsIndex()) return OfTable(table, "DROP INDEX " + Quote(key.name));
  return OfTable(table, Format("ALTER TABLE %s DROP CONSTRAINT %s", table, Quote(key.name)));
}

Statements Dialect::DropTrigger(std::string_view name, std::string_view /*table*/) const {
  return {Format("DROP TRIGGER %s", name)};
}

Statement Dialect::SwitchTrigger(std::string_view name, std::string_view table, bool on) const {
  return Format("ALTER TABLE %s %s TRIGGER %s", table, on ? "ENABLE" : "DISABLE", name);
}

std::string Dialect::FiringClause(const Trigger& trigger) {
  // Indexed by the value of TVincularComando, so the order here must follow that enumeration.
  constexpr const char* kEvents[] = {"INSERT", "UPDATE", "DELETE"};
  std::vector<std::string> events;
  for (const TVincularComando event : trigger.events) events.emplace_back(kEvents[event]);
  return (trigger.timing == Before ? "BEFORE " : "AFTER ") + Join(events, " OR ");
}

Statement Dialect::OfTable(std::string_view table, std::string sql) {
  return {std::move(sql), StatementKind::ChangeTable, table};
}

// Nothing is put between the statements, so the template has to bring its own separator. No
// statements give an empty text.
std::string Dialect::Each(std::span<const std::string> statements, std::string_view format) {
  std::string text;
  for (const std::string& statement : statements) text += Format(format, statement);
  return text;
}

std::string Dialect::AfterSelect(std::string_view select, std::string_view clause) {
  constexpr std::string_view kSelect = "SELECT";
  // The search runs on an upper-cased copy but the insertion on the original, so "select A from T"
  // with "TOP 3" becomes "select TOP 3 A from T".
  const auto at = ToUpper(select).find(kSelect);
  if (at == std::string::npos) throw Erro(Format("LIMIT stands outside a SELECT: %s", select));
  return std::string(select).insert(at + kSelect.size(), Format(" %s", clause));
}

}  // namespace hublo::host
