#pragma once

#include <initializer_list>
#include <string_view>

#include "conversion/contract/vocabulario.h"

namespace hublo {

struct NovoCampo {
  Campo campo;
  Posicao posicao = NoFim;
  /// What the existing rows receive.
  Variant valor = Null;
};

/// Adds fields to a table, each behind `mensagem`, which is filled with the field's name and then the table's.
void AdicionarCampos(TnDMConvBase& conv, std::string_view tabela, std::string_view mensagem,
                     std::initializer_list<NovoCampo> campos);

}  // namespace hublo
