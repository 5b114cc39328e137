#include "conversion/shared/configuracao_de_job.h"

#include "conversion/shared/chave_gerada.h"

namespace hublo {

void DeletarCampoDaConfiguracaoDeJob(TnDMConvBase& conv, std::string_view campo) {
  conv.Reconectar();
  conv.IncProgresso(Format("Removendo campo %s da tabela %s...", campo, kChaveDaConfiguracao.tabela));
  conv.DeletarCampo(kChaveDaConfiguracao.tabela, campo);
  AcompanharColunasDaTabela(conv, kChaveDaConfiguracao);
}

}  // namespace hublo
