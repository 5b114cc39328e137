#pragma once

#include "conversion/contract/vocabulario.h"

namespace hublo {

/// Gives the establishment's address the text that replaces it when it is anonymised.
inline void DefinirOpcaoDoEnderecoDoEstab(TnDMConvBase& conv) {
  ExecutarEmTransacao(
      conv,
      "update CAMPODADOSENSIVEL set OPCAOFUNCAO = 'Endereço' where NOMETABELA = 'ESTAB' and NOMECAMPO = 'ENDERECOESTAB'",
      {neKeyViolation});
}

}  // namespace hublo
