#pragma once

#include <initializer_list>
#include <string_view>

#include "conversion/contract/vocabulario.h"

// A new dismissal motive of eSocial needs a cause that reports it.
namespace hublo {

bool MotivoTemCausa(int motivo);

struct CopiaDeCausa {
  int origem;
  std::string_view descricao;
  int motivo;
};

/// Copies a cause to the next free code, with `alterados` in place of its own values, in the caller's transaction.
/// Nothing is inserted when the original is absent.
void CopiarCausa(TnDMConvBase& conv, const CopiaDeCausa& copia, std::initializer_list<Atribuicao> alterados = {});

}  // namespace hublo
