/*
 * Turns each way that rows can break a rule into an SQL condition and the words for it, then looks
 * the rows up and raises a message that shows a few of them. The functions that return an Unfit
 * only put text together; the database is asked in RefuseUnfit, and through it in RowKey. A
 * condition calls the table U, the alias that both SELECTs in RefuseUnfit give it, so a new
 * condition must do the same.
 */
#include "host/conversion/unfit.h"

#include <algorithm>

#include "framework/util.h"
#include "host/conversion/catalogue.h"
#include "host/values/text.h"

namespace hublo::host {
namespace {

/// Enough for the user to find the rest, short enough to read in one line.
constexpr int kRowsShown = 3;
/// Of a longer text, enough to tell which it is.
constexpr std::size_t kCharactersShown = 40;

// Both forms are kept because they can differ: a column stored as Nome may need its quotes in the
// SQL, while the message says NOME.
struct Named {
  /// For the statement.
  std::string sql;
  /// For the message.
  std::string shown;
};

/// A name as a step or the catalogue gives it, as the user knows it.
std::string Shown(std::string_view name) {
  // With case and quotes gone, a name from a step and the same name from the catalogue compare
  // equal, which RefuseUnfit needs to drop repeated columns.
  std::string shown = ToUpper(Trim(name));
  std::erase(shown, '"');
  return shown;
}

// A stored name may need quotes before a statement can hold it, which Written decides; AsGiven
// takes a name already in statement form.
Named FromCatalogue(const Dialect& dialect, const std::string& stored) {
  return {dialect.Written(stored), Shown(stored)};
}

Named AsGiven(const std::string& name) {
  return {name, Shown(name)};
}

/// What tells the table's rows apart: its primary key, else its first unique key, else all its columns.
std::vector<Named> RowKey(Session& session, std::string_view table) {
  std::vector<Named> key;
  const std::vector<Key> keys = ReadKeys(session, table);
  // The order of the kinds is the order of preference, and the first key found of a kind is taken
  // whole. The columns are read only when none of the three kinds is there.
  for (const KeyKind kind : {KeyKind::Primary, KeyKind::Unique, KeyKind::UniqueIndex}) {
    const auto found = std::ranges::find(keys, kind, &Key::kind);
    if (found == keys.end()) continue;
    for (const std::string& column : found->columns) key.push_back(FromCatalogue(session.dialect, column));
    return key;
  }
  for (const Column& column : ReadColumns(session, table)) key.push_back(FromCatalogue(session.dialect, column.name));
  return key;
}

std::string Listed(const std::vector<Named>& names) {
  std::vector<std::string> sql;
  std::ranges::transform(names, std::back_inserter(sql), &Named::sql);
  return Join(sql, ", ");
}

// `from` is the place in the row of the first name's value. After a key of two columns, the other
// columns are read from 2 on; a row too short for its names throws.
std::string Described(const std::vector<Named>& names, const std::vector<Variant>& row, std::size_t from) {
  std::vector<std::string> pairs;
  for (std::size_t at = 0; at < names.size(); ++at) {
    const Variant& value = row.at(from + at);
    pairs.push_back(Format("%s %s", names[at].shown, value.IsNull() ? "NULL" : Excerpt(value)));
  }
  return Join(pairs, ", ");
}

// Columns A and B give "U.A IS NOT NULL AND U.B IS NOT NULL". A foreign key does not by default
// check a row with a NULL in it, so such a row is no orphan. At least one column is needed, or the
// condition is empty.
std::string AllFilled(const std::vector<std::string>& columns) {
  std::vector<std::string> filled;
  for (const std::string& column : columns) filled.push_back(Format("U.%s IS NOT NULL", column));
  return Join(filled, " AND ");
}

}  // namespace

std::string Excerpt(const Variant& value) {
  const std::string text = value.AsString();
  // A text of exactly 40 characters stays whole; one of 41 becomes its first 40 and three dots.
  return Length(text) > kCharactersShown ? LeftStr(text, kCharactersShown) + "..." : text;
}

Unfit Orphans(std::string table, const std::vector<std::string>& columns, const std::string& parent,
              const std::vector<std::string>& parentColumns, std::string rule) {
  // Columns pair up by position: TIPO with the parent's ID gives "P.ID = U.TIPO". Fewer parent
  // columns than columns throws.
  std::vector<std::string> same;
  for (std::size_t at = 0; at < columns.size(); ++at) {
    same.push_back(Format("P.%s = U.%s", parentColumns.at(at), columns[at]));
  }
  return {.table = std::move(table),
          .rule = std::move(rule),
          .reason = Format("%s has nothing for them", Shown(parent)),
          .condition = Format("%s AND NOT EXISTS (SELECT 1 FROM %s P WHERE %s)", AllFilled(columns), parent,
                              Join(same, " AND ")),
          .shown = columns};
}

Unfit Repeated(std::string table, std::vector<std::string> columns, std::string rule) {
  // Built while `columns` still holds its names, since they are moved into `shown` below.
  std::string condition = AllFilled(columns);
  return {.table = std::move(table),
          .rule = std::move(rule),
          .reason = "they share its values",
          .condition = std::move(condition),
          .shown = std::move(columns),
          .repeated = true};
}

Unfit Empty(std::string table, const std::string& column) {
  return {.table = std::move(table),
          .rule = Format("NOT NULL on %s", Shown(column)),
          .reason = "they have no value there",
          .condition = Format("U.%s IS NULL", column)};
}

// The condition compares with the whole value as an SQL literal; just the message gets the cut
// one.
Unfit Holding(std::string table, const std::string& column, const std::string& type, const Variant& value) {
  return {.table = std::move(table),
          .rule = Format("the type %s of %s", type, Shown(column)),
          .reason = Format("%s holds \"%s\" in them", Shown(column), Excerpt(value)),
          .condition = Format("U.%s = %s", column, ValorParaSQL(value))};
}

void RefuseUnfit(Session& session, const Unfit& unfit, const Statements& first) {
  std::vector<Named> shown;
  std::ranges::transform(unfit.shown, std::back_inserter(shown), AsGiven);
  std::vector<Named> key;
  std::string select;
  if (unfit.repeated) {
    // COUNT(*) comes last, so the columns' values start at 0 and row.back() is the count. The
    // LIMIT escape is left for the session to rewrite for the server.
    select = Format(
        "SELECT {LIMIT(%3:d)} %1:s, COUNT(*) FROM %0:s U WHERE %2:s GROUP BY %1:s HAVING COUNT(*) > 1"
        " ORDER BY %1:s",
        unfit.table, Listed(shown), unfit.condition, kRowsShown);
  } else {
    key = RowKey(session, unfit.table);
    // What the key shows already is not said twice.
    std::erase_if(shown, [&](const Named& column) {
      return std::ranges::any_of(key, [&](const Named& part) { return part.shown == column.shown; });
    });
    // Key columns go first, so that the values of `shown` begin at key.size() when the rows are
    // described.
    std::vector<Named> selected = key;
    selected.insert(selected.end(), shown.begin(), shown.end());
    select = Format("SELECT {LIMIT(%4:d)} %1:s FROM %0:s U WHERE %2:s ORDER BY %3:s", unfit.table, Listed(selected),
                    unfit.condition, Listed(key), kRowsShown);
  }

  Rows found;
  try {
    found = first.empty() ? session.Query(select) : session.Tentatively(first, select);
  } catch (const Erro&) {
    return;
  }
  // Returning without an error means that no such row was found, so the caller has to go on with
  // the failure it already had.
  if (found.values.empty()) return;

  std::vector<std::string> rows;
  for (const auto& row : found.values) {
    if (unfit.repeated) {
      // Two rows with 5 in CODE read "2 rows with CODE 5".
      rows.push_back(Format("%s rows with %s", row.back().AsString(), Described(shown, row, 0)));
    } else if (shown.empty()) {
      rows.push_back(Described(key, row, 0));
    } else {
      rows.push_back(Format("%s with %s", Described(key, row, 0), Described(shown, row, key.size())));
    }
  }
  throw Erro(UnfitMessage(unfit, Join(rows, "; ")));
}

std::string UnfitMessage(const Unfit& unfit, std::string_view rows) {
  return Format(
      "%s has rows that %s cannot take, as %s%s. Correct or remove these rows, then run the same command again",
      Shown(unfit.table), unfit.rule, unfit.reason, rows.empty() ? "" : Format(": %s", rows));
}

}  // namespace hublo::host
