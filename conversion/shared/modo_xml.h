#pragma once

#include "conversion/contract/vocabulario.h"
#include "framework/enum_tipo.h"

namespace hublo {

/// A whole change: says of every active job service whether it reads the old XML configuration.
inline void DefinirModoXmlDosJobs(TnDMConvBase& conv, TnNaoSim xmlAntigo) {
  conv.Reconectar();
  if (!conv.TabelaCampoExiste("JOBCONFIGSERVICO", "EHXMLANTIGO")) return;
  conv.IncProgresso("Inativando Job modo XML...");
  ExecutarEmTransacao(conv, Sql("UPDATE JOBCONFIGSERVICO SET EHXMLANTIGO = %s WHERE ATIVO = %s",
                                TnDicSimNaoHelper::AsString(xmlAntigo), TnDicSimNaoHelper::AsString(TnNaoSim::Sim)));
}

}  // namespace hublo
