#pragma once

#include <string_view>
#include <vector>

#include "conversion/contract/vocabulario.h"

// The words in which the sample is written: a table, then its foreign keys, then its rows.
namespace hublo::sample {

using Colunas = std::vector<Campo>;
using Linha = std::vector<Variant>;

/// A table that has just been created.
class Tabela {
 public:
  /// Creates a table whose key is this one's followed by `chave`, tied to this one by `chaveEstrangeira`.
  Tabela Detalhe(std::string_view nome, std::string_view chaveEstrangeira, const Colunas& chave,
                 const Colunas& outras = {}, TnCONSTRAINTAction aoExcluir = NoAction) const;

  /// Adds a foreign key.
  const Tabela& Refere(std::string_view chaveEstrangeira, std::string_view campos, std::string_view tabelaPai,
                       std::string_view camposPai = MesmosCampos, TnCONSTRAINTAction aoExcluir = NoAction) const;

  /// Inserts rows whose values stand in the order of the columns. Where a row stops short, the rest is null.
  const Tabela& Linhas(const std::vector<Linha>& linhas) const;
  /// Inserts rows whose values stand in the order of `campos`.
  const Tabela& Linhas(std::string_view campos, const std::vector<Linha>& linhas) const;

  /// Adds a trigger that does nothing, for releases to switch or drop.
  const Tabela& Trigger(std::string_view nome, TTipoEventoTrigger momento, TVincularComando comando) const;
  /// Adds, on PostgreSQL only, the three triggers that used to feed the table's change history.
  const Tabela& TriggersDeHistorico() const;

 private:
  friend Tabela NovaTabela(TnDMConvBase& conv, std::string_view nome, const Colunas& chave, const Colunas& outras);
  Tabela(TnDMConvBase& conv, std::string_view nome, const Colunas& chave, const Colunas& outras);

  TnDMConvBase& conv_;
  std::string_view nome_;
  Colunas chave_;
  Colunas colunas_;
};

/// Creates a table with the columns of `chave`, its primary key, followed by `outras`.
Tabela NovaTabela(TnDMConvBase& conv, std::string_view nome, const Colunas& chave, const Colunas& outras = {});

bool NoPostgreSQL();

DataHora Instante(Data dia, int hora, int minuto);

}  // namespace hublo::sample
