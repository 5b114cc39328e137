#include "conversion/shared/jobs.h"
#include "grupos.h"

namespace hublo {
namespace {

void InserirJobsContabilizacao(TnDMConvBase& conv) {
  const TnTipoJob& job = TipoJob::Contabilizacao;
  const TnObjetoJobs& folha = TnTipoExecucaoContabilizacaoHelperObjeto::Folha;

  conv.Reconectar();
  if (nDMSQLDataSet.PegarTemRegistro("JOBCADASTRO", "CODIGOJOB", SqlCondicao({{"CODIGOJOB", job.AsInteger}}))) {
    RegistrarObjetoDoJob(conv, job, folha, Anunciar::Job);
  } else {
    RegistrarJob(conv, job, folha);
  }
}

void CriarCampoVersaoPDF(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo VERSAOPDF na Tabela ORVOPUBLICACAOOCORRENCIA...");
  conv.CriarCampo("ORVOPUBLICACAOOCORRENCIA", {"VERSAOPDF", ftString, 20}, Posicao{16});
}

}  // namespace

void ConverterJobs(TnDMConvBase& conv) {
  InserirJobsContabilizacao(conv);
  CriarCampoVersaoPDF(conv);
}

}  // namespace hublo
