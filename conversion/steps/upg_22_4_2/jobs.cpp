#include "conversion/shared/configuracao_de_job.h"
#include "grupos.h"

namespace hublo {

void ConverterJobs(TnDMConvBase& conv) {
  DeletarCampoDaConfiguracaoDeJob(conv, "NOME");
}

}  // namespace hublo
