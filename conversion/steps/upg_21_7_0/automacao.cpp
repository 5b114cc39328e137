#include "conversion/shared/jobs.h"
#include "framework/enum_tipo.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarOpcaoDoServicoDeJobs(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo IMPRELAC na tabela JOBCONFIGSERVICO...");
  conv.CriarCampo("JOBCONFIGSERVICO", {"IMPRELAC", ftFixedChar, 1, NotNull}, Posicao{9},
                  SqlPreencher("JOBCONFIGSERVICO", "IMPRELAC", TnDicSimNaoHelper::AsString(TnNaoSim::Sim)));
}

void DarHoraAHomologacaoDaPesquisa(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo DATAHORAHOMOLOGADO na tabela PESQUISA...");
  conv.CriarCampo("PESQUISA", {"DATAHORAHOMOLOGADO", ftTimeStamp}, Posicao{11});
  if (!conv.TabelaCampoExiste("PESQUISA", "DATAHOMOLOGADO")) return;

  conv.IncProgresso("Atualizando campo DATAHORAHOMOLOGADO na tabela PESQUISA...");
  ExecutarEmTransacao(conv, "UPDATE PESQUISA SET DATAHORAHOMOLOGADO = DATAHOMOLOGADO WHERE DATAHOMOLOGADO IS NOT NULL",
                      {neKeyViolation});
  conv.IncProgresso("Removendo campo DATAHOMOLOGADO na tabela PESQUISA...");
  conv.DeletarCampo("PESQUISA", "DATAHOMOLOGADO");
}

void RegistrarJobDeCotacoes(TnDMConvBase& conv) {
  constexpr TnTipoJob kCotacoes{8, "Importação de Cotações"};
  constexpr TnObjetoJobs kBancoCentral{2, "TnLomDPImportarCotacaoSiteBCB",
                                       "Importar Cotação Site Banco Central do Brasil"};
  MesclarJob(conv, kCotacoes, kBancoCentral, "Cotação de Moedas");
}

}  // namespace

void ConverterAutomacao(TnDMConvBase& conv) {
  CriarOpcaoDoServicoDeJobs(conv);
  DarHoraAHomologacaoDaPesquisa(conv);
  RegistrarJobDeCotacoes(conv);
}

}  // namespace hublo
