#pragma once

#include <string_view>

#include "conversion/contract/vocabulario.h"
#include "framework/operacao_fiscal.h"

namespace hublo {

/// An operation for a code of SPED table 5.3, the adjustments that come from a fiscal document.
struct AjusteDeDocumento {
  CodigoOperacao operacao;
  std::string_view ajuste;
  Data inicio;
  std::string_view classificacao;
  std::string_view descricao;
};

/// Announces the operation and creates it with its two open-ended adjustment rows, in a transaction of its own.
void CriarAjusteDeDocumento(TnDMConvBase& conv, std::string_view estado, int grupo, const AjusteDeDocumento& novo);

}  // namespace hublo
