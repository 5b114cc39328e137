// TnDMConvBase: fields.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include "framework/conv_base.h"
#include "framework/util.h"
#include "host/conversion/catalogue.h"
#include "host/conversion/unfit.h"
#include "host/dialect/escapes.h"
#include "host/values/parse.h"
#include "host/values/text.h"

namespace hublo {
namespace {

using host::Column;
using host::ColumnType;
using host::Key;
using host::Session;
using host::Statements;
using host::Table;

void Append(Statements& to, const Statements& more) {
  to.insert(to.end(), more.begin(), more.end());
}

std::size_t Resolve(Posicao posicao, std::size_t width) {
  return posicao.numero < 1 ? width : std::min(static_cast<std::size_t>(posicao.numero), width);
}

/// The keys and indexes of the table that hold the column, foreign keys first.
std::vector<Key> KeysOver(Session& session, std::string_view table, std::string_view column) {
  std::vector<Key> keys = ReadKeys(session, table);
  std::erase_if(keys, [&](const Key& key) {
    return std::ranges::none_of(key.columns, [&](const std::string& stored) { return host::Means(column, stored); });
  });
  std::partition(keys.begin(), keys.end(), [](const Key& key) { return key.kind == host::KeyKind::Foreign; });
  return keys;
}

/// The least whole number, as a text without sign, that the type has no room for: 32768 for SMALLINT, 1000 for
/// NUMERIC(5,2). A binary integer also holds its negative.
std::string WholeLimit(const ColumnType& type) {
  switch (type.kind) {
    case ftSmallint:
      return std::to_string(std::int64_t{INT16_MAX} + 1);
    case ftInteger:
      return std::to_string(std::int64_t{INT32_MAX} + 1);
    case ftLargeint:
      return std::to_string(std::uint64_t{INT64_MAX} + 1);
    default:
      return "1" + std::string(type.size - type.scale, '0');
  }
}

/// `suffix` makes the limit a literal of the value's kind, so that both sides compare alike.
std::string OutOfRange(std::string_view value, const ColumnType& to, std::string_view suffix = {}) {
  return Format("%0:s %1:s -%2:s%3:s OR %0:s >= %2:s%3:s", value, to.IsInteger() ? "<" : "<=", WholeLimit(to), suffix);
}

bool IsTextual(const ColumnType& type) {
  return type.IsText() || type.kind == ftMemo;
}

/// Whether the seconds of a text that holds a time are plain decimals, with no more places than `decimals` besides
/// trailing zeros. The servers round or refuse the rest.
bool SecondsFit(std::string_view text, std::size_t decimals) {
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos) return true;
  const std::string_view seconds = text.substr(colon + 1);
  if (!host::IsDecimal(seconds) || seconds.starts_with('-')) return false;
  const auto point = seconds.find('.');
  if (point == std::string_view::npos) return true;
  const std::string_view fraction = seconds.substr(point + 1);
  return fraction.find_last_not_of('0') + 1 <= decimals;
}

/// Whether the text, read as the host reads it, is a value of the type with nothing lost. Dates are dd/mm/yyyy or
/// ISO 8601; numbers are plain decimals, with a point.
bool TextFits(std::string_view text, const ColumnType& to, const host::Traits& traits) {
  // Firebird takes only spaces for blanks around a number or a date, and would refuse the rest midway.
  if (text.find_first_of("\t\r\n") != std::string_view::npos) return false;
  text = host::Trim(text);
  if (to.kind == ftTime) {
    try {
      host::ParseServerText(text, ftTime);
    } catch (const Erro&) {
      return false;
    }
    return SecondsFit(text, traits.secondDecimals);
  }
  if (to.kind == ftDate || to.kind == ftTimeStamp) {
    if (!SecondsFit(text, traits.secondDecimals)) return false;
    std::optional<DataHora> moment;
    for (const auto read : {+[](std::string_view t) { return Variant(std::string(t)).AsDateTime(); },
                            +[](std::string_view t) { return host::ParseServerText(t, ftTimeStamp).AsDateTime(); }}) {
      try {
        moment = read(text);
        break;
      } catch (const Erro&) {
        continue;
      }
    }
    return moment && (to.kind == ftTimeStamp || std::chrono::floor<std::chrono::days>(*moment) == *moment);
  }
  if (!host::IsDecimal(text)) return false;
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  const auto point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);

  if (to.kind == ftFloat) {
    // A decimal of up to 15 significant digits comes back from a double as it went in, unless it is too great or too
    // near zero for one.
    double number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return false;
    std::string digits = std::string(whole) + std::string(fraction);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits.size() <= 15;
  }
  if (to.kind == ftFMTBcd) {
    return std::cmp_less_equal(fraction.size(), to.scale) && std::cmp_less_equal(whole.size(), to.size - to.scale);
  }
  if (!fraction.empty()) return false;
  std::string limit = WholeLimit(to);
  if (!negative) limit = std::to_string(std::stoull(limit) - 1);
  return whole.size() < limit.size() || (whole.size() == limit.size() && whole <= limit);
}

/// The condition that a row meets when its value would not survive the change; empty where the server itself raises.
/// Casts cut and round silently, and Firebird does not hold a number to its precision.
std::string LossCondition(const host::Dialect& dialect, std::string_view column, const ColumnType& from,
                          const ColumnType& to) {
  if (from.FitsIn(to)) return {};
  if (to.IsText()) {
    const std::string text = IsTextual(from) ? std::string(column) : Format("CAST(%s AS VARCHAR(60))", column);
    return Format("%s > %d", Format(dialect.traits.length, text), to.size);
  }
  if (from.kind == ftTimeStamp && to.kind == ftDate) return Format("%0:s <> CAST(%0:s AS DATE)", column);
  if (from.IsExactNumber() && to.kind == ftFloat) {
    // Every integer up to 2^53 has a double of its own, and so has every decimal of up to 15 significant digits.
    if (from.IsInteger() ? from.kind != ftLargeint : from.size <= 15) return {};
    const std::string limit =
        from.scale == 0 ? "9007199254740992" : "1" + std::string(std::max(15 - from.scale, 0), '0');
    return Format("%0:s < -%1:s OR %0:s > %1:s", column, limit);
  }
  if (!to.IsExactNumber()) return {};
  if (from.kind == ftFloat) {
    // A double is only ever near a decimal, so it survives when it comes back as the same double. The range is
    // tested first, where the cast would overflow.
    return Format("CASE WHEN %s THEN 1 WHEN CAST(CAST(%s AS %s) AS %s) <> %s THEN 1 ELSE 0 END = 1",
                  OutOfRange(column, to, "E0"), column, dialect.TypeName(to), dialect.TypeName({ftFloat}), column);
  }
  if (!from.IsExactNumber()) return {};
  const std::string tooGreat = OutOfRange(column, to);
  return from.scale > to.scale ? Format("%0:s OR %1:s <> ROUND(%1:s, %2:d)", tooGreat, column, to.scale) : tooGreat;
}

/// The old value of the column as the new type is to read it.
std::string Source(const host::Dialect& dialect, std::string_view column, const ColumnType& from,
                   const ColumnType& to) {
  if (IsTextual(from) && (to.kind == ftDate || to.kind == ftTimeStamp))
    return Format(dialect.traits.dayFirstDate, column);
  if (IsTextual(from) && to.IsInteger()) return Format(dialect.traits.integralText, column);
  if (from.kind == ftFloat && IsTextual(to)) return Format(dialect.traits.floatText, column);
  return std::string(column);
}

/// A value of the column that would not survive the change, if it holds one.
std::optional<Variant> LostValue(Session& session, std::string_view table, std::string_view column,
                                 const ColumnType& from, const ColumnType& to) {
  const bool temporal = to.kind == ftDate || to.kind == ftTime || to.kind == ftTimeStamp;
  if (IsTextual(from) && (to.IsExactNumber() || to.kind == ftFloat || temporal)) {
    // The servers' own reading of a text is lenient and differs between them, so the host reads every one.
    const std::string select =
        Format("SELECT %s%s FROM %s WHERE %s IS NOT NULL", from.IsText() ? "DISTINCT " : "", column, table, column);
    for (const auto& row : session.Query(select).values) {
      if (!TextFits(row[0].AsString(), to, session.dialect.traits)) return row[0];
    }
    return std::nullopt;
  }
  if (from.kind == ftFloat && IsTextual(to)) {
    // A server may write fewer digits than the double needs to come back as itself.
    const std::string select = Format("SELECT DISTINCT %0:s, %1:s FROM %2:s WHERE %0:s IS NOT NULL", column,
                                      Source(session.dialect, column, from, to), table);
    for (const auto& row : session.Query(select).values) {
      const std::string text = row[1].AsString();
      double number = 0;
      const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
      const bool same = read.ec == std::errc() && read.ptr == text.data() + text.size() && number == row[0].AsFloat();
      if (!same || (to.IsText() && std::cmp_greater(text.size(), to.size))) return row[0];
    }
    return std::nullopt;
  }
  const std::string loss = LossCondition(session.dialect, column, from, to);
  if (loss.empty()) return std::nullopt;
  const auto lost = session.Query(Format("SELECT {LIMIT(1)} %s FROM %s WHERE %s", column, table, loss)).values;
  return lost.empty() ? std::nullopt : std::optional(lost[0][0]);
}

/// The triggers that a copy switched off, from the note on the copy: one name a line.
std::vector<std::string> SwitchedOff(Session& session, std::string_view table, std::string_view copy) {
  const std::string& notes = session.dialect.traits.catalogue.notes;
  if (notes.empty()) return {};
  for (const auto& row : session.Lookup(notes, table).values) {
    if (host::Means(copy, row[0].AsString())) return host::Split(row[1].AsString(), '\n');
  }
  return {};
}

Statements Switch(const host::Dialect& dialect, std::string_view table, const std::vector<std::string>& triggers,
                  bool on) {
  Statements statements;
  for (const std::string& trigger : triggers) statements.push_back(dialect.SwitchTrigger(trigger, table, on));
  return statements;
}

/// Refuses to re-type the column while something reads it where the server keeps it from being changed in place:
/// a view anywhere, and on Firebird a trigger or procedure too.
void RefuseWhileRead(Session& session, std::string_view table, std::string_view column) {
  const std::string& readers = session.dialect.traits.catalogue.readers;
  if (readers.empty()) return;
  for (const auto& row : session.Lookup(readers, table).values) {
    if (!host::Means(column, row[1].AsString())) continue;
    throw Erro(Format("field %s.%s cannot be re-typed while %s reads it", table, column, row[0]));
  }
}

/// `change` between the drops of `keys` and their re-creation, to run in one transaction. `notNull` tells of a
/// column of the table whether it is NOT NULL once `change` is made.
Statements AroundKeys(const host::Dialect& dialect, std::string_view table, const std::vector<Key>& keys,
                      const Statements& change, const std::function<bool(std::string_view)>& notNull) {
  Statements statements;
  for (const Key& key : keys) statements.push_back(dialect.DropKey(table, key));
  Append(statements, change);
  for (const Key& key : std::vector<Key>(keys.rbegin(), keys.rend())) {
    statements.push_back(dialect.CreateKey(table, key, !std::ranges::all_of(key.columns, notNull)));
  }
  return statements;
}

/// Re-types through a second column. The old one stays whole until one last statement swaps the two, so an
/// interrupted copy is simply begun again. The keys over the column go and come back with the swap. A copy that the
/// server refuses is dropped.
///
/// The copy is an UPDATE, which must not run the application's triggers, so they are switched off with the copy's
/// creation and on again with its swap or its drop. The copy's note names them, for a repetition after a kill.
void RetypeByCopy(Session& session, std::string_view tableName, const Table& table, const Column& target,
                  const ColumnType& from, const ColumnType& to, const std::vector<Key>& keys) {
  const host::Dialect& dialect = session.dialect;
  Column copy = target;
  copy.name = dialect.Derive("RETYPED", target.name);

  const auto dropCopy = [&](const std::vector<std::string>& switchedOff) {
    Statements drop = Switch(dialect, tableName, switchedOff, true);
    drop.push_back(dialect.DropColumn(tableName, copy.name));
    session.ChangeSchema(drop);
  };
  if (table.Find(copy.name)) dropCopy(SwitchedOff(session, tableName, copy.name));

  std::vector<std::string> switchedOff;
  if (const std::string& triggers = dialect.traits.catalogue.updateTriggers; !triggers.empty()) {
    for (const auto& row : session.Lookup(triggers, tableName).values) {
      switchedOff.push_back(host::Dialect::Quote(host::Trim(row[0].AsString())));
    }
  }
  Statements add = dialect.AddColumn(tableName, copy);
  Append(add, dialect.MoveColumn(tableName, copy.name, table.PositionOf(target.name) + 1));
  if (!switchedOff.empty()) {
    Append(add, dialect.NoteColumn(tableName, copy.name, host::Join(switchedOff, "\n")));
    Append(add, Switch(dialect, tableName, switchedOff, false));
  }
  session.ChangeSchema(add);
  try {
    session.Execute(Format("UPDATE %s SET %s = %s", tableName, copy.name, Source(dialect, target.name, from, to)));
    if (copy.notNull) session.ChangeSchema({dialect.AlterNullability(tableName, copy)});
    Statements swap = Switch(dialect, tableName, switchedOff, true);
    if (!switchedOff.empty()) Append(swap, dialect.NoteColumn(tableName, copy.name, {}));
    Append(swap, AroundKeys(dialect, tableName, keys, {dialect.ReplaceColumn(tableName, target.name, copy.name)},
                            [&](std::string_view name) { return table.Get(name).notNull; }));
    session.ChangeSchema(swap);
  } catch (const Erro&) {
    // Nothing can tell beforehand what the table's checks, which the UPDATE meets, will refuse. The copy goes again,
    // so a refused re-type leaves the table as it was.
    try {
      dropCopy(switchedOff);
    } catch (const Erro&) {
      // The line is gone, most likely; the repetition drops the copy before it begins again.
    }
    throw;
  }
}

/// Runs the statements that make `column` NOT NULL, the first `afterFill` of them its fill, and names the rows that
/// they leave empty. Those are looked for once the server has refused, as the fill leaves them; where the server would
/// then refuse the fill, before the server is asked.
void LayNotNull(Session& session, std::string_view table, const std::string& column, const Statements& statements,
                std::optional<std::size_t> afterFill) {
  const host::Unfit empty = host::Empty(std::string(table), column);
  if (afterFill && session.dialect.traits.refusedNotNullLingers) {
    return session.ChangeSchema(statements, *afterFill, [&] { host::RefuseUnfit(session, empty); });
  }
  try {
    session.ChangeSchema(statements);
  } catch (const host::DatabaseError&) {
    const auto filled = statements.begin() + static_cast<std::ptrdiff_t>(afterFill.value_or(0));
    host::RefuseUnfit(session, empty, Statements(statements.begin(), filled));
    throw;
  }
}

}  // namespace

bool TnDMConvBase::TabelaCampoExiste(std::string_view tabela, std::string_view campo) {
  return std::ranges::any_of(ReadColumns(session_, tabela),
                             [&](const Column& column) { return campo.empty() || host::Means(campo, column.name); });
}

bool TnDMConvBase::CampoExisteComTipo(std::string_view tabela, const Campo& campo) {
  const auto column = Table(session_, tabela).Find(campo.nome);
  return column && column->type == session_.dialect.TypeName({campo.tipo, campo.tamanho, campo.escala});
}

void TnDMConvBase::CriarCampo(std::string_view tabela, const Campo& campo, Posicao posicao,
                              std::string_view preenchimento) {
  const host::Dialect& dialect = session_.dialect;
  const Table table(session_, tabela);
  const auto existing = table.Find(campo.nome);
  if (existing && !existing->pending) return;

  Column column{std::string(campo.nome), dialect.TypeName({campo.tipo, campo.tamanho, campo.escala}),
                campo.nulidade == NotNull};
  Statements finish;
  if (!preenchimento.empty()) finish.push_back(RewriteEscapes(preenchimento, dialect));
  if (column.notNull && !(existing && existing->notNull)) finish.push_back(dialect.AlterNullability(tabela, column));
  column.pending = existing || (!finish.empty() && !dialect.traits.fillsInSameTransaction);

  Statements add;
  if (!existing) {
    add = dialect.AddColumn(tabela, column);
    const std::size_t last = table.Width() + 1;
    if (Resolve(posicao, last) != last) Append(add, dialect.MoveColumn(tabela, campo.nome, Resolve(posicao, last)));
  }
  std::size_t filled = preenchimento.empty() ? 0 : 1;
  if (column.pending) {
    // The mark is committed with the column and goes with the fill, so a repetition knows what is left to do.
    session_.ChangeSchema(add);
    Append(finish, dialect.ClearPending(tabela, campo.nome));
  } else {
    finish.insert(finish.begin(), add.begin(), add.end());
    filled += add.size();
  }
  if (!column.notNull) return session_.ChangeSchema(finish);
  LayNotNull(session_, tabela, column.name, finish, preenchimento.empty() ? std::nullopt : std::optional(filled));
}

void TnDMConvBase::DeletarCampo(std::string_view tabela, std::string_view campo) {
  if (campo.empty()) return;
  ReadAhead(session_, {{host::Reading::Columns, tabela}, {host::Reading::Keys, tabela}});
  if (!TabelaCampoExiste(tabela, campo)) return;
  Statements statements;
  for (const Key& key : KeysOver(session_, tabela, campo)) {
    // Some servers would take the primary key along without a word.
    if (key.kind == host::KeyKind::Primary) throw Erro(Format("field %s.%s is in the primary key", tabela, campo));
    statements.push_back(session_.dialect.DropKey(tabela, key));
  }
  statements.push_back(session_.dialect.DropColumn(tabela, campo));
  session_.ChangeSchema(statements);
}

void TnDMConvBase::MudarNomeCampo(std::string_view tabela, std::string_view campo, std::string_view novoNome) {
  const Table table(session_, tabela);
  if (table.Find(novoNome)) {
    // Done before, unless the old field came back: then which of the two holds the data is not for us to guess.
    if (!table.Find(campo) || table.PositionOf(campo) == table.PositionOf(novoNome)) return;
    throw Erro(
        Format("table %s has both the field %s and the field %s that it is to be renamed to", tabela, campo, novoNome));
  }
  session_.ChangeSchema({session_.dialect.RenameColumn(tabela, table.Get(campo).name, novoNome)});
}

void TnDMConvBase::MudarPosicaoCampo(std::string_view tabela, std::string_view campo, Posicao posicao) {
  const Table table(session_, tabela);
  const std::size_t position = Resolve(posicao, table.Width());
  if (table.PositionOf(campo) == position) return;
  session_.ChangeSchema(session_.dialect.MoveColumn(tabela, table.Get(campo).name, position));
}

void TnDMConvBase::MudarTipoCampo(std::string_view tabela, std::string_view campo, TFieldType tipo, int tamanho,
                                  int escala) {
  const host::Dialect& dialect = session_.dialect;
  const Table table(session_, tabela);
  const Column current = table.Get(campo);
  const Column target{current.name, dialect.TypeName({tipo, tamanho, escala}), current.notNull};
  if (target.type == current.type) return;

  const ColumnType from = dialect.ParseType(current.type);
  const ColumnType to = dialect.ParseType(target.type);
  if (const auto lost = LostValue(session_, tabela, campo, from, to)) {
    const host::Unfit unfit = host::Holding(std::string(tabela), current.name, target.type, *lost);
    host::RefuseUnfit(session_, unfit);
    // Where the value cannot be looked up again as it was read, the message names it alone.
    throw Erro(host::UnfitMessage(unfit, {}));
  }
  if (!from.FitsIn(to)) RefuseWhileRead(session_, tabela, current.name);
  const Statements inPlace = dialect.AlterType(tabela, target, from, to, Source(dialect, current.name, from, to));
  const std::vector<Key> keys =
      inPlace.empty() || dialect.KeysPinColumns() ? KeysOver(session_, tabela, campo) : std::vector<Key>{};
  if (inPlace.empty()) return RetypeByCopy(session_, tabela, table, target, from, to, keys);
  session_.ChangeSchema(
      AroundKeys(dialect, tabela, keys, inPlace, [&](std::string_view name) { return table.Get(name).notNull; }));
}

void TnDMConvBase::MudarNotNullCampo(std::string_view tabela, std::string_view campo, Nulidade nulidade,
                                     const Variant& padrao) {
  std::string fill;
  if (nulidade == NotNull && !padrao.IsNull()) {
    const bool wouldStayNull = session_.dialect.traits.emptyTextIsNull && padrao.AsString().empty();
    fill = Format("UPDATE %0:s SET %1:s = %2:s WHERE %1:s IS NULL", tabela, campo,
                  ValorParaSQL(wouldStayNull ? " " : padrao));
  }
  MudarNotNullCampo(tabela, campo, fill, nulidade);
}

void TnDMConvBase::MudarNotNullCampo(std::string_view tabela, std::string_view campo, std::string_view preenchimento,
                                     Nulidade nulidade) {
  const host::Dialect& dialect = session_.dialect;
  const Table table(session_, tabela);
  Column column = table.Get(campo);
  if (column.notNull == (nulidade == NotNull)) return;
  column.notNull = !column.notNull;
  // The keys that hold the column go for the change and come back after it, all in one transaction.
  const std::vector<Key> keys = dialect.KeysPinColumns() ? KeysOver(session_, tabela, campo) : std::vector<Key>{};
  Statements change;
  if (!preenchimento.empty()) change.push_back(RewriteEscapes(preenchimento, dialect));
  const std::size_t filled = keys.size() + change.size();
  change.push_back(dialect.AlterNullability(tabela, column));
  const Statements statements = AroundKeys(dialect, tabela, keys, change, [&](std::string_view name) {
    return host::Means(name, column.name) ? column.notNull : table.Get(name).notNull;
  });
  if (!column.notNull) return session_.ChangeSchema(statements);
  LayNotNull(session_, tabela, column.name, statements, preenchimento.empty() ? std::nullopt : std::optional(filled));
}

}  // namespace hublo
