#pragma once

#include "sample/colunas.h"
#include "sample/tabela.h"

// One function a file. Each creates its tables, parents first, every one followed by its keys and its rows.
namespace hublo::sample {

// empresa/
void CriarLocalidades(TnDMConvBase& conv);
void CriarSistema(TnDMConvBase& conv);
void CriarEmpresas(TnDMConvBase& conv);
void CriarPessoas(TnDMConvBase& conv);
void CriarBancos(TnDMConvBase& conv);
void CriarEscritorio(TnDMConvBase& conv);

// fiscal/
void CriarOperacoesFiscais(TnDMConvBase& conv);
void CriarConfiguracoesFiscais(TnDMConvBase& conv);
void CriarImpostos(TnDMConvBase& conv);
void CriarProdutos(TnDMConvBase& conv);
void CriarDocumentosFiscais(TnDMConvBase& conv);
void CriarIcms(TnDMConvBase& conv);
void CriarContribuicoes(TnDMConvBase& conv);
void CriarSimplesNacional(TnDMConvBase& conv);
void CriarIss(TnDMConvBase& conv);

// contabil/
void CriarContabilidade(TnDMConvBase& conv);
void CriarEcf(TnDMConvBase& conv);
void CriarPatrimonio(TnDMConvBase& conv);

// esocial/
void CriarTabelasDoESocial(TnDMConvBase& conv);
void CriarTransacoesDoESocial(TnDMConvBase& conv);
void CriarRetornosDoESocial(TnDMConvBase& conv);

// folha/
void CriarCadastrosDaFolha(TnDMConvBase& conv);
void CriarEventos(TnDMConvBase& conv);
void CriarSindicatos(TnDMConvBase& conv);
void CriarFuncionarios(TnDMConvBase& conv);
void CriarHistoricosDoContrato(TnDMConvBase& conv);
void CriarCalculo(TnDMConvBase& conv);
void CriarFerias(TnDMConvBase& conv);
void CriarRescisoes(TnDMConvBase& conv);
void CriarBeneficios(TnDMConvBase& conv);
void CriarTerceiros(TnDMConvBase& conv);
void CriarSaudeESeguranca(TnDMConvBase& conv);
void CriarCalculoAutomatico(TnDMConvBase& conv);

// jobs/
void CriarJobs(TnDMConvBase& conv);
void CriarAutomacao(TnDMConvBase& conv);

}  // namespace hublo::sample
