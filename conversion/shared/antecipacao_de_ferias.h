#pragma once

#include <string_view>

#include "conversion/contract/vocabulario.h"

namespace hublo {

/// Relates the advance event `antecipacao`, of kind `tipo`, to the events that meet `condicao`, in the caller's
/// transaction.
inline void RelacionarAntecipacao(TnDMConvBase& conv, const Variant& antecipacao, int tipo,
                                  const std::string& condicao) {
  conv.ExecutarSQL(
      Sql("INSERT INTO EVENTOANTECIPFERIAS (CODIGOEVENTOANTECIP, CODIGOEVENTO, DATAINICIAL, TIPOEVENTO)SELECT %s, CODIGOEVENTO, %s, %s FROM EVENTO WHERE %s ",
          antecipacao, kDesdeSempre, tipo, Expressao{condicao}),
      {neKeyViolation});
}

}  // namespace hublo
