#include "framework/estrutura.h"

#include <algorithm>
#include <exception>

#include "framework/util.h"
#include "host/conversion/catalogue.h"

namespace hublo {
namespace {

using host::Dialect;
using host::Key;
using host::KeyKind;
using host::Means;
using host::Session;

/// Exists only while something is removed.
constexpr std::string_view kJournal = "HUBLODEPENDENCIA";

/// `table` is fit for a statement; the key has the catalogue's names.
struct OwnedKey {
  std::string table;
  Key key;
};

struct Removal {
  std::string table;
  std::string name;
  bool foreign;
  std::string create;
};

bool Holds(const std::vector<std::string>& columns, std::string_view column) {
  return std::ranges::any_of(columns, [&](const std::string& stored) { return Means(column, stored); });
}

Key WithQuotedNames(Key key) {
  key.name = Dialect::Quote(key.name);
  key.parent = Dialect::Quote(key.parent);
  for (std::string& column : key.columns) column = Dialect::Quote(column);
  for (std::string& column : key.parentColumns) column = Dialect::Quote(column);
  return key;
}

std::vector<OwnedKey> ReadForeignKeys(Session& session) {
  std::vector<OwnedKey> keys;
  for (const host::Object& object : ReadObjects(session)) {
    if (object.kind != host::ObjectKind::Table) continue;
    const std::string table = Dialect::Quote(object.name);
    for (Key& key : ReadKeys(session, table)) {
      if (key.kind == KeyKind::Foreign) keys.push_back({table, std::move(key)});
    }
  }
  return keys;
}

bool KeyExists(Session& session, std::string_view table, std::string_view name) {
  return std::ranges::any_of(ReadKeyNames(session, table), [&](const Key& key) { return key.name == name; });
}

}  // namespace

std::string NomeParaSQL(std::string_view nome) {
  return Session::Current().dialect.IsPlainName(nome) ? std::string(nome) : Dialect::Quote(nome);
}

struct TnUtilEstrutura::State {
  TnDMConvBase& conv;
  Session& session;
  std::vector<Removal> removals = {};
  /// Those of the whole database, read when first needed.
  std::optional<std::vector<OwnedKey>> foreignKeys = {};

  void Remove(const std::string& table, const Key& key) {
    if (!KeyExists(session, table, key.name)) return;
    const host::Table stored(session, table);
    const Key quoted = WithQuotedNames(key);
    // An index over an expression could not be written back.
    if (!std::ranges::all_of(quoted.columns, [&](const std::string& name) { return stored.Find(name).has_value(); }))
      return;
    const bool nullable =
        std::ranges::any_of(quoted.columns, [&](const std::string& name) { return !stored.Get(name).notNull; });

    Note({table, key.name, key.kind == KeyKind::Foreign, session.dialect.CreateKey(table, quoted, nullable)});
    session.ChangeSchema({session.dialect.DropKey(table, key)});
  }

  void Note(const Removal& removal) {
    if (conv.CTIniciar(kJournal)) {
      conv.CTCampo({"TABELA", ftString, 260});
      conv.CTCampo({"NOME", ftString, 128});
      conv.CTCampo({"ESTRANGEIRA", ftSmallint});
      conv.CTCampo({"COMANDO", ftString, 4000});
      conv.CTFinalizar({});
    }
    session.Execute(Format("INSERT INTO %s (TABELA, NOME, ESTRANGEIRA, COMANDO) VALUES (%s, %s, %d, %s)", kJournal,
                           ValorParaSQL(removal.table), ValorParaSQL(removal.name), removal.foreign ? 1 : 0,
                           ValorParaSQL(removal.create)));
    removals.push_back(removal);
  }
};

TnUtilEstrutura::TnUtilEstrutura(TnDMConvBase& conv) : state_(new State{conv, Session::Current()}) {
  if (!conv.TabelaCampoExiste(kJournal)) return;
  for (const auto& row :
       state_->session.Query(Format("SELECT TABELA, NOME, ESTRANGEIRA, COMANDO FROM %s", kJournal)).values) {
    state_->removals.push_back({row[0].AsString(), row[1].AsString(), row[2].AsInteger() != 0, row[3].AsString()});
  }
}

TnUtilEstrutura::~TnUtilEstrutura() = default;

void TnUtilEstrutura::RemoverDependencias(std::string_view tabela, std::string_view campo) {
  if (!state_->foreignKeys) state_->foreignKeys = ReadForeignKeys(state_->session);
  for (const auto& [table, key] : *state_->foreignKeys) {
    if (Means(tabela, key.parent) && Holds(key.parentColumns, campo)) state_->Remove(table, key);
  }
  for (const Key& key : ReadKeys(state_->session, tabela)) {
    if (Holds(key.columns, campo)) state_->Remove(std::string(tabela), key);
  }
}

void TnUtilEstrutura::RecriarDependencias() {
  // A foreign key needs the key it refers to.
  std::ranges::stable_sort(state_->removals, {}, &Removal::foreign);
  std::exception_ptr firstError;
  for (const Removal& removal : state_->removals) {
    try {
      if (!KeyExists(state_->session, removal.table, removal.name)) state_->session.ChangeSchema({removal.create});
    } catch (const Erro&) {
      if (!firstError) firstError = std::current_exception();
    }
  }
  if (firstError) std::rethrow_exception(firstError);
  state_->removals.clear();
  state_->conv.DeletarTabela(kJournal);
}

}  // namespace hublo
