#include "grupos.h"

namespace hublo {

void ConverterJobs(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo coluna RECUPERAREXECUCAO");
  conv.DeletarCampo("JOBCONFIGSERVICO", "RECUPERAREXECUCAO");
}

}  // namespace hublo
