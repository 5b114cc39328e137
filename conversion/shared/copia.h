#pragma once

#include <initializer_list>
#include <string_view>

#include "conversion/contract/vocabulario.h"

namespace hublo {

/// For fields that move between two tables with the same `chave`: copies their values, in one transaction. A field
/// that `origem` no longer has was copied before it was dropped, and is passed over.
void CopiarCampos(TnDMConvBase& conv, std::string_view origem, std::string_view destino,
                  std::initializer_list<std::string_view> chave, std::initializer_list<std::string_view> campos);

}  // namespace hublo
