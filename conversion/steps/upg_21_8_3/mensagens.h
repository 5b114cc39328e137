#pragma once

#include <string_view>

#include "conversion/contract/vocabulario.h"

namespace hublo {

/// Replaces the rows of MENSAGEMSISTEMAESOCIAL by the lines of `recurso`: Windows-1252 text, one "code|status|text" a
/// line. Further fields are not read.
void SubstituirMensagens(TnDMConvBase& conv, std::string_view recurso);

}  // namespace hublo
