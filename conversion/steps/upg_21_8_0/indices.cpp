#include "grupos.h"

namespace hublo {

void CriarIndices(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando índice IXLCTOCTBTRANSCTB tabela LCTOCTB...");
  conv.CriarIndice("IXLCTOCTBTRANSCTB", "LCTOCTB", Desc, "TRANSCTB");

  conv.Reconectar();
  conv.IncProgresso("Criando índice IXPESSOAINSCFEDSIGLAEST tabela PESSOA...");
  conv.CriarIndice("IXPESSOAINSCFEDSIGLAEST", "PESSOA", Asc, "INSCRFEDERAL, SIGLAESTADO");
}

}  // namespace hublo
