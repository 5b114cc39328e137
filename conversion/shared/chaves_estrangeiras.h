#pragma once

#include <initializer_list>
#include <string_view>

#include "conversion/contract/vocabulario.h"

namespace hublo {

struct ChaveEstrangeira {
  std::string_view nome;
  std::string_view campos;
  std::string_view tabelaPai;
  std::string_view camposPai = MesmosCampos;
  TnCONSTRAINTAction aoExcluir = NoAction;
  TnCONSTRAINTAction aoAlterar = NoAction;
};

void CriarChaveEstrangeira(TnDMConvBase& conv, std::string_view tabela, const ChaveEstrangeira& chave);

/// Creates a table's foreign keys, each behind `mensagem`, which is filled with the key's name and then the table's.
/// An empty one shows nothing.
void CriarChavesEstrangeiras(TnDMConvBase& conv, std::string_view tabela, std::string_view mensagem,
                             std::initializer_list<ChaveEstrangeira> chaves);

/// Removes them, announced in the same way.
void RemoverChavesEstrangeiras(TnDMConvBase& conv, std::string_view tabela, std::string_view mensagem,
                               std::initializer_list<std::string_view> nomes);

}  // namespace hublo
