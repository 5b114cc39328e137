#include "grupos.h"

namespace hublo {

void RemoverOpcaoDeCommitAutomatico(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Excluindo campo COMITARTRANSACAOAUTO da tabela OPCAOSISTEMA...");
  conv.DeletarCampo("OPCAOSISTEMA", "COMITARTRANSACAOAUTO");
}

}  // namespace hublo
