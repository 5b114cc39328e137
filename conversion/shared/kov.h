#pragma once

#include <string_view>

#include "conversion/contract/vocabulario.h"

namespace hublo {

/// The record groups of the Kov integration. Release 21.12.1 gives each a pair of tables, and 22.1.1 drops them.
inline constexpr std::string_view kGruposKov[] = {"001", "100", "200", "201", "202", "203", "210", "300", "301"};

/// Adds the field that holds a row's id in the integration.
inline void CriarCampoIdKov(TnDMConvBase& conv, std::string_view tabela, Posicao posicao) {
  conv.IncProgresso(Format("Criando campo IDKOV na tabela %s...", tabela));
  conv.CriarCampo(tabela, {"IDKOV", ftInteger}, posicao);
}

}  // namespace hublo
