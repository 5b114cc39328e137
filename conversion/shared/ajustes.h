#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "conversion/contract/vocabulario.h"
#include "framework/operacao_fiscal.h"

// End dates of adjustment codes, which the states close and reopen from release to release.
namespace hublo {

/// One adjustment row of an operation.
struct LinhaDeAjuste {
  int seq;
  int tipo;
};
inline constexpr std::optional<LinhaDeAjuste> TodasAsLinhas;

struct FimDeAjuste {
  CodigoOperacao operacao;
  std::optional<LinhaDeAjuste> linha;
  Data fim;
  /// What the progress message calls the code; without it, the operation.
  std::string_view rotulo = {};
};

/// Sets one end date, in the caller's transaction.
void AlterarDataFim(TnDMConvBase& conv, const FimDeAjuste& ajuste);

inline constexpr std::string_view kAlterandoDataFim = "Alterando data fim do código de ajuste %s";

/// The rows in their order, each announced, in the caller's transaction.
void AnunciarDatasFim(TnDMConvBase& conv, std::span<const FimDeAjuste> ajustes,
                      std::string_view mensagem = kAlterandoDataFim);

/// The same as a whole change, in a transaction of its own.
void AlterarDatasFim(TnDMConvBase& conv, std::span<const FimDeAjuste> ajustes,
                     std::string_view mensagem = kAlterandoDataFim);

}  // namespace hublo
