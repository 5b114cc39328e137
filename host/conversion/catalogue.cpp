/*
 * Turns the rows of the dialect's catalogue queries into objects, columns, keys and key owners,
 * taking each cell by its position in the row. The query text comes from the session's dialect, so
 * a query's column order and the indexes used here must change together. ReadAhead and the readers
 * of columns, keys and owners pick their query through one function, so what is asked ahead is
 * what is looked up later. Table builds on the column reader and answers by name or position from
 * the columns it read when it was constructed.
 */
#include "host/conversion/catalogue.h"

#include <algorithm>

#include "framework/util.h"
#include "host/values/text.h"

namespace hublo::host {
namespace {

// The first character of the cell is itself the enumerator's value, so the enum and the letters
// that the queries return must agree. An empty text raises std::out_of_range through at().
template <class Kind>
Kind KindOf(const Variant& letter) {
  return static_cast<Kind>(letter.AsString().at(0));
}

bool IsSet(const Variant& flag) {
  return flag.AsInteger() != 0;
}

const std::string& QueryOf(const Session& session, Reading reading) {
  const CatalogueQueries& catalogue = session.dialect.traits.catalogue;
  switch (reading) {
    case Reading::Columns:
      return catalogue.columns;
    case Reading::KeyNames:
      // A dialect without a query for names alone falls back to the full key query. ReadKeyNames
      // makes the same choice, so a reading of KeyNames asked ahead still matches its lookup.
      if (!catalogue.keyNames.empty()) return catalogue.keyNames;
      [[fallthrough]];
    case Reading::Keys:
      return catalogue.keys;
    case Reading::KeyOwners:
      return catalogue.owners;
  }
  throw Erro("unknown catalogue reading");
}

std::vector<Question> QuestionsOf(const Session& session, const Readings& readings) {
  std::vector<Question> questions;
  for (const auto& [reading, name] : readings) questions.push_back({QueryOf(session, reading), std::string(name)});
  return questions;
}

}  // namespace

// A quoted name must match to the letter, an unquoted one in any case: foo means a stored FOO, but
// "foo" does not. Quoting the stored name, instead of unquoting the given one, leaves the quoting
// rules to Dialect.
bool Means(std::string_view name, std::string_view stored) {
  return name.starts_with('"') ? name == Dialect::Quote(stored) : EqualsIgnoreCase(name, stored);
}

std::vector<Object> ReadObjects(Session& session) {
  std::vector<Object> objects;
  for (const auto& row : session.Query(session.dialect.traits.catalogue.objects).values) {
    objects.push_back({KindOf<ObjectKind>(row[0]), row[1].AsString()});
  }
  return objects;
}

bool ObjectExists(Session& session, ObjectKind kind, std::string_view name) {
  return std::ranges::any_of(ReadObjects(session),
                             [&](const Object& object) { return object.kind == kind && Means(name, object.name); });
}

bool TriggerExists(Session& session, std::string_view table, std::string_view name) {
  const std::string& triggers = session.dialect.traits.catalogue.triggers;
  // Without a query for one table's triggers, the name is sought among all triggers of the
  // database and the table plays no part.
  if (triggers.empty()) return ObjectExists(session, ObjectKind::Trigger, name);
  return std::ranges::any_of(session.Lookup(triggers, table).values,
                             [&](const std::vector<Variant>& row) { return Means(name, row[0].AsString()); });
}

void ReadAhead(Session& session, const Readings& readings) {
  session.LookAhead(QuestionsOf(session, readings));
}

std::vector<Column> ReadColumns(Session& session, std::string_view table) {
  std::vector<Column> columns;
  for (const auto& row : session.Lookup(QueryOf(session, Reading::Columns), table).values) {
    columns.push_back({row[0].AsString(), row[1].AsString(), IsSet(row[2]), IsSet(row[3])});
  }
  return columns;
}

std::vector<Key> ReadKeys(Session& session, std::string_view table) {
  std::vector<Key> keys;
  for (const auto& row : session.Lookup(QueryOf(session, Reading::Keys), table).values) {
    // The query gives one row for each column of a key, and a change of name starts the next key.
    // Rows (K, A), (K, B), (L, A) become K over A and B, then L over A. The rows of one key must
    // therefore stand together, or it would come out as several.
    if (keys.empty() || keys.back().name != row[0].AsString()) {
      keys.push_back({.name = row[0].AsString(),
                      .kind = KindOf<KeyKind>(row[1]),
                      .descending = IsSet(row[3]),
                      .parent = row[4].AsString(),
                      .cascadesDelete = IsSet(row[6]),
                      .cascadesUpdate = IsSet(row[7])});
    }
    keys.back().columns.push_back(row[2].AsString());
    // Null where the row names no parent column; skipping it keeps parentColumns empty for a key
    // that refers to no table.
    if (!row[5].IsNull()) keys.back().parentColumns.push_back(row[5].AsString());
  }
  return keys;
}

std::vector<Key> ReadKeyNames(Session& session, std::string_view table) {
  // The full query repeats a key for each of its columns, so its rows need the grouping in
  // ReadKeys. The keys then carry their columns too.
  if (session.dialect.traits.catalogue.keyNames.empty()) return ReadKeys(session, table);
  std::vector<Key> keys;
  for (const auto& row : session.Lookup(QueryOf(session, Reading::KeyNames), table).values) {
    keys.push_back({.name = row[0].AsString(), .kind = KindOf<KeyKind>(row[1])});
  }
  return keys;
}

std::vector<KeyOwner> ReadKeyOwners(Session& session, std::string_view name) {
  std::vector<KeyOwner> owners;
  for (const auto& row : session.Lookup(QueryOf(session, Reading::KeyOwners), name).values) {
    owners.push_back({row[0].AsString(), KindOf<KeyKind>(row[1])});
  }
  return owners;
}

Table::Table(Session& session, std::string_view name) : name_(name), columns_(ReadColumns(session, name)) {
  // No columns is taken to mean no table, so a constructed Table has at least one.
  if (columns_.empty()) throw Erro(Format("table %s does not exist", name));
}

std::optional<Column> Table::Find(std::string_view column) const {
  const std::size_t position = PositionOf(column);
  // Of three columns, the second has position 2 and an absent one 4, which is past the width. The
  // test must come before the subtraction that turns a position into an index.
  if (position > Width()) return std::nullopt;
  Column found = columns_[position - 1];
  found.name = column;
  return found;
}

Column Table::Get(std::string_view column) const {
  if (auto found = Find(column)) return *found;
  throw Erro(Format("table %s has no field %s", name_, column));
}

std::size_t Table::PositionOf(std::string_view column) const {
  const auto found = std::ranges::find_if(columns_, [&](const Column& stored) { return Means(column, stored.name); });
  return static_cast<std::size_t>(found - columns_.begin()) + 1;
}

}  // namespace hublo::host
