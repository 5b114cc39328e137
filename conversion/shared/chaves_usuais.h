#pragma once

#include <string_view>

#include "conversion/shared/chaves_estrangeiras.h"

// The keys that most tables refer to.
namespace hublo {

inline constexpr std::string_view kChaveDoEstab = "CODIGOEMPRESA, CODIGOESTAB";
inline constexpr std::string_view kChaveDoProduto = "CODIGOEMPRESA, CODIGOPRODUTO";
inline constexpr std::string_view kChaveDoImposto = "CODIGOIMPOSTO, VARIACAOIMPOSTO";

}  // namespace hublo
