#pragma once

#include <span>
#include <string>
#include <string_view>

#include "conversion/contract/vocabulario.h"

// A state's ICMS taxes, under a tax group of their own. A code that the group holds is left as it is; one that other
// groups use gets the lowest variation that is still free.
namespace hublo {

struct GrupoDeImpostos {
  std::string_view codigo;
  std::string_view descricao;
};

struct Imposto {
  int codigo;
  std::string descricao;
};

/// The group's row, as a change of its own.
void CriarGrupoDeImpostos(TnDMConvBase& conv, const GrupoDeImpostos& grupo);

/// Loads the taxes in one transaction, in the currency REAL, and with them the group's row if it is missing.
void IncluirImpostos(TnDMConvBase& conv, const GrupoDeImpostos& grupo, std::span<const Imposto> impostos);

/// Creates the group, then loads the taxes without a currency.
void IncluirImpostosSemMoeda(TnDMConvBase& conv, const GrupoDeImpostos& grupo, std::string_view mensagem,
                             std::span<const Imposto> impostos);

}  // namespace hublo
