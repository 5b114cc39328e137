#include "conversion/shared/configuracao_de_job.h"
#include "grupos.h"

namespace hublo {
namespace {

void DeletarCampoXMLConfiguracao(TnDMConvBase& conv) {
  DeletarCampoDaConfiguracaoDeJob(conv, "XMLCONFIGURACAO");
}

void RenomearCampoLogUsuarioJobBuild(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Renomeando o campo DADOSMARCACAOVERIFICACAO para LOGUSUARIO da tabela JOBBUILD");
  conv.MudarNomeCampo("JOBBUILD", "DADOSMARCACAOVERIFICACAO", "LOGUSUARIO");
}

}  // namespace

void ConverterJobs(TnDMConvBase& conv) {
  DeletarCampoXMLConfiguracao(conv);
  RenomearCampoLogUsuarioJobBuild(conv);
}

}  // namespace hublo
