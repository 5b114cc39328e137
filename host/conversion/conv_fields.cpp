// TnDMConvBase: fields.

#include <algorithm>

#include "framework/conv_base.h"
#include "framework/util.h"
#include "host/conversion/catalogue.h"
#include "host/dialect/escapes.h"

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

std::string GreatestWholePart(const ColumnType& type) {
  switch (type.kind) {
    case ftSmallint:
      return std::to_string(INT16_MAX);
    case ftInteger:
      return std::to_string(INT32_MAX);
    case ftLargeint:
      return std::to_string(INT64_MAX);
    default:
      return "0" + std::string(type.size - type.scale, '9');
  }
}

/// The condition that a row meets when its value would not survive the change; empty where the server itself raises.
/// Casts cut and round silently, and Firebird does not hold a number to its precision.
std::string LossCondition(const host::Dialect& dialect, std::string_view column, const ColumnType& from,
                          const ColumnType& to) {
  if (to.IsText()) {
    if (from.FitsIn(to)) return {};
    const bool isText = from.IsText() || from.kind == ftMemo;
    const std::string text = isText ? std::string(column) : Format("CAST(%s AS VARCHAR(60))", column);
    return Format("%s > %d", Format(dialect.traits.length, text), to.size);
  }
  if (from.kind == ftTimeStamp && to.kind == ftDate) return Format("%0:s <> CAST(%0:s AS DATE)", column);
  if (!to.IsExactNumber()) return {};

  const std::string number = from.IsText() ? Format("CAST(%s AS NUMERIC(18,6))", column) : std::string(column);
  const std::string tooGreat = Format("FLOOR(ABS(%s)) > %s", number, GreatestWholePart(to));
  // A binary fraction is only ever near the decimal that was entered, so rounding it loses nothing.
  return from.kind == ftFloat ? tooGreat : Format("%0:s OR %1:s <> ROUND(%1:s, %2:d)", tooGreat, number, to.scale);
}

/// Re-types through a second column. The old one stays whole until one last statement swaps the two, so an
/// interrupted copy is simply begun again.
void RetypeByCopy(Session& session, std::string_view tableName, const Table& table, const Column& target) {
  if (const auto keys = KeysOver(session, tableName, target.name); !keys.empty()) {
    throw Erro(Format("field %s.%s cannot be re-typed while %s holds it", tableName, target.name, keys.front().name));
  }
  const host::Dialect& dialect = session.dialect;
  Column copy = target;
  copy.name = dialect.Derive("RETYPED", target.name);

  if (table.Find(copy.name)) session.ChangeSchema({dialect.DropColumn(tableName, copy.name)});
  Statements add = dialect.AddColumn(tableName, copy);
  Append(add, dialect.MoveColumn(tableName, copy.name, table.PositionOf(target.name) + 1));
  session.ChangeSchema(add);
  session.Execute(Format("UPDATE %s SET %s = %s", tableName, copy.name, target.name));
  if (copy.notNull) session.ChangeSchema({dialect.AlterNullability(tableName, copy)});
  session.ChangeSchema({dialect.ReplaceColumn(tableName, target.name, copy.name)});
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
  if (column.pending) {
    // The mark is committed with the column and goes with the fill, so a repetition knows what is left to do.
    session_.ChangeSchema(add);
    Append(finish, dialect.ClearPending(tabela, campo.nome));
    session_.ChangeSchema(finish);
  } else {
    Append(add, finish);
    session_.ChangeSchema(add);
  }
}

void TnDMConvBase::DeletarCampo(std::string_view tabela, std::string_view campo) {
  if (campo.empty() || !TabelaCampoExiste(tabela, campo)) return;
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
  if (table.Find(novoNome)) return;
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
  if (const std::string loss = LossCondition(dialect, campo, from, to); !loss.empty()) {
    const auto lost = session_.Query(Format("SELECT {LIMIT(1)} %s FROM %s WHERE %s", campo, tabela, loss)).values;
    if (!lost.empty()) {
      throw Erro(Format("field %s.%s holds \"%s\", which does not fit %s", tabela, campo, lost[0][0], target.type));
    }
  }
  if (const auto inPlace = dialect.AlterType(tabela, target, from.FitsIn(to))) {
    session_.ChangeSchema({*inPlace});
  } else {
    RetypeByCopy(session_, tabela, table, target);
  }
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
  const std::vector<Key> keys = dialect.KeysPinNullability() ? KeysOver(session_, tabela, campo) : std::vector<Key>{};
  Statements statements;
  for (const Key& key : keys) statements.push_back(dialect.DropKey(tabela, key));
  if (!preenchimento.empty()) statements.push_back(RewriteEscapes(preenchimento, dialect));
  statements.push_back(dialect.AlterNullability(tabela, column));
  const std::vector<Key> lastFirst(keys.rbegin(), keys.rend());
  for (const Key& key : lastFirst) {
    const bool nullable = std::ranges::any_of(key.columns, [&](const std::string& name) {
      return host::Means(name, column.name) ? !column.notNull : !table.Get(name).notNull;
    });
    statements.push_back(dialect.CreateKey(tabela, key, nullable));
  }
  session_.ChangeSchema(statements);
}

}  // namespace hublo
