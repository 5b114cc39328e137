#pragma once

#include <span>
#include <string>
#include <string_view>

#include "conversion/contract/vocabulario.h"

namespace hublo {

/// The condition that an EVENTO row meets when its IRRF incidence is to become 9: it has none (0), or its structure
/// begins with one of `estruturas`.
inline std::string CondicaoDaIncidencia9(std::span<const std::string_view> estruturas) {
  std::string condicao = "EVENTO.INCIDESOCIALIRRF = CAST(0 AS INTEGER)";
  for (const auto estrutura : estruturas) condicao += Sql(" OR EVENTO.CODIGOESTRUT LIKE %s", Format("%s%%", estrutura));
  return "(" + condicao + ")";
}

}  // namespace hublo
