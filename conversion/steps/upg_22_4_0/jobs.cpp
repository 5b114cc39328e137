#include "conversion/shared/chave_gerada.h"
#include "grupos.h"

namespace hublo {

void ConverterJobs(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Renomeando o campo LOGDESATIVACAO para LOGUSUARIO da tabela JOBCONFIGURACAO");
  conv.MudarNomeCampo("JOBCONFIGURACAO", "LOGDESATIVACAO", "LOGUSUARIO");
  AcompanharColunasDaTabela(conv, kChaveDaConfiguracao);
}

}  // namespace hublo
