#pragma once

#include <string_view>

#include "conversion/contract/vocabulario.h"

namespace hublo {

/// A whole change, which does nothing on the other servers. A trigger that is missing is an error.
inline void DesabilitarGatilhoNoPostgreSQL(TnDMConvBase& conv, std::string_view tabela, std::string_view gatilho) {
  if (PegarTipoCon() != TTipoCon::PostgreSQL) return;
  conv.Reconectar();
  conv.IncProgresso(Format("Desabilitando trigger %s...", gatilho));
  EmTransacao(conv, [&] { ControlaEstadoTrigger(tabela, gatilho, Inativa); });
}

}  // namespace hublo
