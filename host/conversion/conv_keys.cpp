// TnDMConvBase: tables, keys and indexes.

#include <algorithm>
#include <functional>
#include <utility>

#include "framework/conv_base.h"
#include "framework/util.h"
#include "host/conversion/catalogue.h"
#include "host/conversion/unfit.h"
#include "host/values/text.h"

namespace hublo {
namespace {

using host::Column;
using host::ColumnType;
using host::Key;
using host::KeyKind;
using host::KeyOwner;
using host::Means;
using host::Reading;
using host::Session;

// Field lists arrive as one comma-separated text, so "A,B" gives the two names A and B in that
// order. The order matters to callers, which pair lists by position.
std::vector<std::string> Columns(std::string_view campos) {
  return host::Split(campos, ',');
}

std::optional<Key> FindPrimaryKey(Session& session, std::string_view table) {
  // ReadKeys returns the keys of every kind, so the primary one is picked by kind and not by name.
  // A table without one gives nullopt.
  const auto keys = ReadKeys(session, table);
  const auto found = std::ranges::find(keys, KeyKind::Primary, &Key::kind);
  return found != keys.end() ? std::optional(*found) : std::nullopt;
}

bool HasColumns(const Key& key, std::string_view campos) {
  // Both the number and the order of the columns must agree: "A,B" does not match a key over B and
  // A. Names are compared with Means rather than as plain text.
  return std::ranges::equal(Columns(campos), key.columns, Means);
}

/// The table's key or index that was requested as `name`, whichever name FreeName gave it: its name and kind.
std::optional<Key> FindKey(Session& session, std::string_view table, std::string_view name) {
  // FreeName may have stored the key under either form, so both are worked out from the requested
  // name and both are tried. Looking for the fitted name alone would miss a key that had to take
  // the derived one.
  const std::string own = session.dialect.Fit(name);
  const std::string derived = session.dialect.Derive(name, table);
  for (Key& key : ReadKeyNames(session, table)) {
    if (Means(own, key.name) || Means(derived, key.name)) return std::move(key);
  }
  return std::nullopt;
}

/// Whether every table may have a key of this kind under the same name.
bool NamedPerTable(const Session& session, KeyKind kind) {
  return session.dialect.traits.foreignKeyNamesArePerTable && kind == KeyKind::Foreign;
}

/// `name`, unless another table holds it and the server allows it only once.
std::string FreeName(Session& session, std::string_view table, std::string_view name, KeyKind kind) {
  std::string own = session.dialect.Fit(name);
  // No lookup is needed here, as another table's key of the same name cannot clash.
  if (NamedPerTable(session, kind)) return own;
  const bool perTable = session.dialect.traits.foreignKeyNamesArePerTable;
  // Where foreign key names belong to their table, a foreign key that holds the name does not
  // block it for other kinds. On other servers a holder of any kind does.
  const bool taken = std::ranges::any_of(
      ReadKeyOwners(session, own), [&](const KeyOwner& owner) { return !perTable || owner.kind != KeyKind::Foreign; });
  return taken ? session.dialect.Derive(name, table) : own;
}

/// The name of the table's primary key where no other table holds it.
std::string OwnPrimaryKeyName(std::string_view table) {
  // A table CLIENTES gives PKCLIENTES. The length is not checked here: FreeName and the callers
  // that read ahead pass the result through Fit.
  return Format("PK%s", table);
}

std::string PrimaryKeyName(Session& session, std::string_view table) {
  return FreeName(session, table, OwnPrimaryKeyName(table), KeyKind::Primary);
}

/// Whether the foreign key's columns must be made of the text family of those that it refers to.
bool MustConform(const Session& session, const Key& key) {
  return key.kind == KeyKind::Foreign && session.dialect.traits.keysTieOneTextFamily;
}

/// Makes each fixed-length text column of the foreign key that refers to a variable-length one variable-length, at its
/// size, which keeps every value and lets the key compare them as the parent does.
void ConformToParent(Session& session, std::string_view table, const Key& key) {
  const host::Dialect& dialect = session.dialect;
  const host::Table own(session, table);
  const host::Table parent(session, key.parent);
  host::Statements statements;
  // Columns are paired by position, and the second bound keeps the loop inside the parent's list
  // when that one is shorter.
  for (std::size_t i = 0; i < key.columns.size() && i < key.parentColumns.size(); ++i) {
    const Column column = own.Get(key.columns[i]);
    const ColumnType from = dialect.ParseType(column.type);
    // Only a fixed-length column facing a variable-length one is changed. A fixed column of size
    // 10 that refers to a variable one of size 20 becomes variable at its own size, 10.
    if (from.kind != ftFixedChar || dialect.ParseType(parent.Get(key.parentColumns[i]).type).kind != ftString) continue;
    const ColumnType to{ftString, from.size};
    Column target = column;
    target.type = dialect.TypeName(to);
    // One change of type may take several statements, so those for all the columns are gathered
    // and handed over in a single ChangeSchema.
    for (host::Statement& statement : dialect.AlterType(table, target, from, to, column.name)) {
      statements.push_back(std::move(statement));
    }
  }
  session.ChangeSchema(statements);
}

/// The rows that the server refuses a key over, if it is a key that rows can fail.
std::optional<host::Unfit> UnfitFor(std::string_view table, const Key& key, std::string_view name) {
  switch (key.kind) {
    case KeyKind::Foreign:
      return host::Orphans(std::string(table), key.columns, key.parent, key.parentColumns,
                           Format("the key %s", host::ToUpper(name)));
    case KeyKind::Primary:
      return host::Repeated(std::string(table), key.columns,
                            Format("the primary key over %s", host::ToUpper(host::Join(key.columns, ", "))));
    case KeyKind::Unique:
    case KeyKind::UniqueIndex:
      return host::Repeated(std::string(table), key.columns, Format("the unique key %s", host::ToUpper(name)));
    case KeyKind::Index:
      // A plain index sets no condition on rows, so there are none to look for and the server's
      // error stands as it is.
      break;
  }
  return std::nullopt;
}

/// Creates the key that `name` asked for, and where the server refuses it over rows of the table, says which.
void LayKey(Session& session, std::string_view table, const Key& key, std::string_view name,
            const std::function<void()>& create) {
  try {
    create();
  } catch (const host::DatabaseError&) {
    // The rows are searched only after a refusal, so a key that is accepted costs no extra query.
    // If no row explains the failure, the rethrow below passes on the server's own error.
    if (const auto unfit = UnfitFor(table, key, name)) host::RefuseUnfit(session, *unfit);
    throw;
  }
}

// Shared path for foreign keys, unique keys and indexes: read the catalogue, stop if the key
// exists, align column types, choose a free name, then create. Primary keys take their own path
// through CriarPRIMARYKEY.
void CreateKey(Session& session, std::string_view table, Key key) {
  const bool unique = key.kind == KeyKind::Unique || key.kind == KeyKind::UniqueIndex;
  const std::string own = session.dialect.Fit(key.name);
  // These are the readings that the steps below will ask for, requested together: key names for
  // FindKey, name owners for FreeName, and columns for the null test and ConformToParent. A step
  // that needs another reading should add it here.
  host::Readings ahead = {{Reading::KeyNames, table}};
  if (!NamedPerTable(session, key.kind)) ahead.emplace_back(Reading::KeyOwners, own);
  if (unique || MustConform(session, key)) ahead.emplace_back(Reading::Columns, table);
  if (MustConform(session, key)) ahead.emplace_back(Reading::Columns, key.parent);
  ReadAhead(session, ahead);

  // A key found under the requested name, fitted or derived, ends the call without any change,
  // whatever its columns are.
  if (FindKey(session, table, key.name)) return;
  // The types must agree before the key is laid, since the server would refuse it otherwise.
  if (MustConform(session, key)) ConformToParent(session, table, key);
  bool nullable = false;
  if (unique) {
    const host::Table stored(session, table);
    // One column that admits nulls is enough to set this, and the dialect takes it into account
    // when it writes the statement.
    nullable = std::ranges::any_of(key.columns, [&](const std::string& name) { return !stored.Get(name).notNull; });
  }
  // FreeName runs before the exchange, so it still sees the requested name. The key then carries
  // the name to be stored, while error messages keep the one that the caller knows.
  const std::string requested = std::exchange(key.name, FreeName(session, table, key.name, key.kind));
  LayKey(session, table, key, requested, [&] {
    try {
      session.ChangeSchema({session.dialect.CreateKey(table, key, nullable)});
    } catch (const host::DatabaseError& error) {
      // Any other error leaves for LayKey, which looks for rows that explain it.
      if (!session.dialect.RefusedCascade(error)) throw;
      // Without the cascade the key still guards its rows: it blocks the delete that it would have passed on.
      key.cascadesDelete = key.cascadesUpdate = false;
      // A failure of this second attempt also reaches LayKey, so orphan rows are still reported.
      session.ChangeSchema({session.dialect.CreateKey(table, key, nullable)});
    }
  });
}

void DropKey(Session& session, std::string_view table, const std::optional<Key>& key) {
  // A key that was not found is no error, which lets the Deletar methods be called again after the
  // key is gone.
  if (key) session.ChangeSchema({session.dialect.DropKey(table, *key)});
}

bool IsIndex(const KeyOwner& owner) {
  return owner.kind == KeyKind::Index || owner.kind == KeyKind::UniqueIndex;
}

}  // namespace

// Starts the description of a new table and creates nothing. It returns true when the table does
// not exist yet; CTCampo then adds each field, and CTFinalizar creates the table from what they
// gathered.
bool TnDMConvBase::CTIniciar(std::string_view tabela) {
  novaTabela_ = tabela;
  // Fields left from an earlier table would otherwise end up in this one.
  novosCampos_.clear();
  // CTFinalizar asks who holds the primary key's name; asked now, that costs no round trip of its own.
  ReadAhead(session_,
            {{Reading::Columns, tabela}, {Reading::KeyOwners, session_.dialect.Fit(OwnPrimaryKeyName(tabela))}});
  return !TabelaCampoExiste(tabela);
}

void TnDMConvBase::CTCampo(const Campo& campo) {
  // The type is turned into the server's own name for it here, so CTFinalizar only has to copy it.
  novosCampos_.push_back(
      {std::string(campo.nome), session_.dialect.TypeName({campo.tipo, campo.tamanho, campo.escala}), campo.nulidade});
}

void TnDMConvBase::CTFinalizar(std::string_view chavePrimaria) {
  Key key{.name = {}, .kind = KeyKind::Primary, .columns = Columns(chavePrimaria)};
  std::vector<Column> columns;
  for (const NovoCampo& campo : novosCampos_) {
    // A field of the primary key is made not null even if CTCampo was told otherwise, because a
    // primary key admits no nulls.
    const bool inKey =
        std::ranges::any_of(key.columns, [&](const std::string& name) { return Means(name, campo.nome); });
    columns.push_back({campo.nome, campo.tipo, inKey || campo.nulidade == NotNull});
  }
  // Without key columns the key stays nameless and empty, and CreateTable receives it that way.
  if (!key.columns.empty()) key.name = PrimaryKeyName(session_, novaTabela_);
  session_.ChangeSchema({session_.dialect.CreateTable(novaTabela_, columns, key)});
}

void TnDMConvBase::DeletarTabela(std::string_view tabela) {
  if (TabelaCampoExiste(tabela)) session_.ChangeSchema({session_.dialect.DropTable(tabela)});
}

bool TnDMConvBase::CONSTRAINTSExiste(std::string_view nome) {
  return std::ranges::any_of(ReadKeyOwners(session_, session_.dialect.Fit(nome)), [&](const KeyOwner& owner) {
    // Indexes do not count as constraints, except a unique index on a server that keeps its unique
    // keys as indexes, where the two cannot be told apart by kind.
    return !IsIndex(owner) || (owner.kind == KeyKind::UniqueIndex && session_.dialect.HasUniqueKeysAsIndexes());
  });
}

bool TnDMConvBase::INDICEExiste(std::string_view nome) {
  return std::ranges::any_of(ReadKeyOwners(session_, session_.dialect.Fit(nome)), IsIndex);
}

bool TnDMConvBase::PRIMARYKEYExiste(std::string_view tabela, std::string_view campos) {
  const auto key = FindPrimaryKey(session_, tabela);
  return key && HasColumns(*key, campos);
}

void TnDMConvBase::CriarPRIMARYKEY(std::string_view tabela, std::string_view campos) {
  ReadAhead(session_, {{Reading::Keys, tabela},
                       {Reading::Columns, tabela},
                       {Reading::KeyOwners, session_.dialect.Fit(OwnPrimaryKeyName(tabela))}});
  // The same key over the same columns in the same order is left alone. A different one is an
  // error and is not replaced, so the caller must drop it first.
  if (const auto key = FindPrimaryKey(session_, tabela)) {
    if (HasColumns(*key, campos)) return;
    throw Erro(Format("table %s already has a primary key, over %s", tabela, host::Join(key->columns, ", ")));
  }
  const host::Table table(session_, tabela);
  for (const std::string& campo : Columns(campos)) {
    // The server accepts a primary key only over columns that refuse nulls, so this comes before
    // the key is created.
    if (!table.Get(campo).notNull) MudarNotNullCampo(tabela, campo, NotNull);
  }
  const Key key{.name = PrimaryKeyName(session_, tabela), .kind = KeyKind::Primary, .columns = Columns(campos)};
  LayKey(session_, tabela, key, key.name,
         [&] { session_.ChangeSchema({session_.dialect.CreateKey(tabela, key, false)}); });
}

void TnDMConvBase::DeletarPRIMARYKEY(std::string_view tabela, std::string_view nome) {
  // An empty name means the table's primary key, whatever it is called.
  DropKey(session_, tabela, nome.empty() ? FindPrimaryKey(session_, tabela) : FindKey(session_, tabela, nome));
}

void TnDMConvBase::CriarCONSTRAINTS(std::string_view tabela, std::string_view nome, std::string_view campos,
                                    std::string_view tabelaPai, std::string_view camposPai,
                                    TnCONSTRAINTAction aoExcluir, TnCONSTRAINTAction aoAlterar) {
  // MesmosCampos means that the parent's columns bear the same names: "A,B" then refers to A and B
  // of the parent. Any action other than Cascade leaves the cascade off.
  CreateKey(session_, tabela,
            {.name = std::string(nome),
             .kind = KeyKind::Foreign,
             .columns = Columns(campos),
             .parent = std::string(tabelaPai),
             .parentColumns = Columns(camposPai == MesmosCampos ? campos : camposPai),
             .cascadesDelete = aoExcluir == Cascade,
             .cascadesUpdate = aoAlterar == Cascade});
}

void TnDMConvBase::DeletarCONSTRAINTS(std::string_view tabela, std::string_view nome) {
  DropKey(session_, tabela, FindKey(session_, tabela, nome));
}

void TnDMConvBase::CriarCONSTRAINTSUnico(std::string_view nome, std::string_view tabela, std::string_view campos) {
  CreateKey(session_, tabela, {std::string(nome), KeyKind::Unique, Columns(campos)});
}

void TnDMConvBase::DeletarCONSTRAINTSUnico(std::string_view nome, std::string_view tabela) {
  DeletarCONSTRAINTS(tabela, nome);
}

void TnDMConvBase::CriarIndice(std::string_view nome, std::string_view tabela, Ordem ordem, std::string_view campos) {
  CreateKey(session_, tabela, {std::string(nome), KeyKind::Index, Columns(campos), ordem == Desc});
}

void TnDMConvBase::CriarIndiceUnico(std::string_view nome, std::string_view tabela, Ordem ordem,
                                    std::string_view campos) {
  CreateKey(session_, tabela, {std::string(nome), KeyKind::UniqueIndex, Columns(campos), ordem == Desc});
}

void TnDMConvBase::DeletarIndice(std::string_view nome, std::string_view tabela) {
  std::string table(tabela);
  // Without a table, the first index listed under that name decides which table is meant. If there
  // is none, nothing is dropped.
  if (table.empty()) {
    const auto owners = ReadKeyOwners(session_, session_.dialect.Fit(nome));
    const auto owner = std::ranges::find_if(owners, IsIndex);
    if (owner == owners.end()) return;
    // This name comes from the catalogue and not from the caller, so it is quoted before use in a
    // statement.
    table = host::Dialect::Quote(owner->table);
  }
  // On some servers a key shares its name with the index behind it, and that key is not what was asked for.
  if (const auto key = FindKey(session_, table, nome); key && key->IsIndex()) DropKey(session_, table, key);
}

void TnDMConvBase::ConferirChaveUnica(std::string_view tabela, std::string_view campos) {
  host::RefuseUnfit(
      session_, host::Repeated(std::string(tabela), Columns(campos), Format("the key over %s", host::ToUpper(campos))));
}

void TnDMConvBase::ConferirChavePrimaria(std::string_view tabela, std::string_view campos) {
  const host::Table table(session_, tabela);
  for (const std::string& campo : Columns(campos)) {
    // Only columns that still admit nulls need their rows searched. This comes before the test for
    // repeated values.
    if (!table.Get(campo).notNull) host::RefuseUnfit(session_, host::Empty(std::string(tabela), campo));
  }
  ConferirChaveUnica(tabela, campos);
}

// Tests rows of origem against the foreign keys of destino, before they are copied there. Each
// key's columns are translated into the source fields that will fill them.
void TnDMConvBase::ConferirReferencias(std::string_view origem, std::string_view destino, std::string_view campos,
                                       std::string_view camposDeOrigem) {
  const std::vector<std::string> into = Columns(campos);
  const std::vector<std::string> from = Columns(camposDeOrigem == MesmosCampos ? campos : camposDeOrigem);
  // The lists are paired by position, and the lookup into the source list below relies on equal
  // sizes to stay in range.
  if (from.size() != into.size()) throw Erro(Format("%s and %s are not as many fields", campos, camposDeOrigem));
  for (const Key& key : ReadKeys(session_, destino)) {
    if (key.kind != KeyKind::Foreign) continue;
    std::vector<std::string> source;
    for (const std::string& column : key.columns) {
      const auto at = std::ranges::find_if(into, [&](const std::string& name) { return Means(name, column); });
      if (at == into.end()) break;
      // With campos "A,B" filled from "X,Y", a key over B is tested on Y.
      source.push_back(from[at - into.begin()]);
    }
    // A key with a column that is not being copied leaves this list short and is skipped. Copying
    // A and B says nothing complete about a key over A and C.
    if (source.size() != key.columns.size()) continue;
    std::vector<std::string> parentColumns;
    for (const std::string& column : key.parentColumns) parentColumns.push_back(session_.dialect.Written(column));
    host::RefuseUnfit(session_,
                      host::Orphans(std::string(origem), source, session_.dialect.Written(key.parent), parentColumns,
                                    Format("the key %s of %s, into which they are copied,", host::ToUpper(key.name),
                                           host::ToUpper(destino))));
  }
}

}  // namespace hublo
