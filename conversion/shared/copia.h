#pragma once

#include <initializer_list>
#include <string_view>

#include "conversion/contract/vocabulario.h"

namespace hublo {

/// For fields that move between two tables with the same `chave`: copies their values, in one transaction. A field
/// that `origem` no longer has was copied before it was dropped, and is passed over. A row of `origem` with a value
/// and without its row in `destino` gets one, with its key and the values, so `destino`'s other fields must allow
/// NULL or have a default.
void CopiarCampos(TnDMConvBase& conv, std::string_view origem, std::string_view destino,
                  std::initializer_list<std::string_view> chave, std::initializer_list<std::string_view> campos);

}  // namespace hublo
