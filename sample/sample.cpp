#include "sample/sample.h"

#include "sample/subjects.h"

namespace hublo::sample {

// In the order of their foreign keys.
void Create(TnDMConvBase& conv) {
  CriarLocalidades(conv);
  CriarSistema(conv);
  CriarEmpresas(conv);
  CriarPessoas(conv);
  CriarBancos(conv);
  CriarEscritorio(conv);

  CriarOperacoesFiscais(conv);
  CriarConfiguracoesFiscais(conv);
  CriarImpostos(conv);
  CriarProdutos(conv);
  CriarDocumentosFiscais(conv);
  CriarIcms(conv);
  CriarContribuicoes(conv);
  CriarSimplesNacional(conv);
  CriarIss(conv);

  CriarContabilidade(conv);
  CriarEcf(conv);
  CriarPatrimonio(conv);

  CriarTabelasDoESocial(conv);
  CriarTransacoesDoESocial(conv);
  CriarRetornosDoESocial(conv);

  CriarCadastrosDaFolha(conv);
  CriarEventos(conv);
  CriarSindicatos(conv);
  CriarFuncionarios(conv);
  CriarHistoricosDoContrato(conv);
  CriarCalculo(conv);
  CriarFerias(conv);
  CriarRescisoes(conv);
  CriarBeneficios(conv);
  CriarTerceiros(conv);
  CriarSaudeESeguranca(conv);
  CriarCalculoAutomatico(conv);

  CriarJobs(conv);
  CriarAutomacao(conv);
}

}  // namespace hublo::sample
