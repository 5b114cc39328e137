#include "conversion/shared/chave_gerada.h"
#include "conversion/shared/jobs.h"
#include "grupos.h"

namespace hublo {
namespace {

void RegistrarImportacoesPorLayout(TnDMConvBase& conv) {
  using Objeto = TnTipoJobsImpExpDiversoLayoutHelperObjeto;
  for (const TnObjetoJobs& objeto :
       {Objeto::ImportacaoFiscal, Objeto::ImportacaoContabil, Objeto::ImportacaoInventario}) {
    RegistrarObjetoDoJob(conv, TipoJob::ImpExpDiversoLayout, objeto);
  }
}

void CriarLogDeDesativacao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo LOGDESATIVACAO na tabela JOBCONFIGURACAO");
  conv.CriarCampo("JOBCONFIGURACAO", {"LOGDESATIVACAO", ftFixedChar, 100}, Posicao{10});
  AcompanharColunasDaTabela(conv, kChaveDaConfiguracao);
}

void RemoverPreferenciasDosPaineisDeJobs(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo dados CFGUSUARIO do Orvo...");
  ExecutarEmTransacao(
      conv, "DELETE FROM CFGUSUARIO WHERE {LCASE(NOMEOBJETO)} LIKE '%painel%' AND ({LCASE(NOMEOBJETO)} like '%jobs%')");
}

}  // namespace

void ConverterAutomacao(TnDMConvBase& conv) {
  RegistrarImportacoesPorLayout(conv);
  CriarLogDeDesativacao(conv);
  RemoverPreferenciasDosPaineisDeJobs(conv);
}

}  // namespace hublo
