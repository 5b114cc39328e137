#include "conversion/shared/chave_gerada.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarCampoRecuperacaoProcedimento(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo JOBCONFIGSERVICO.RECUPERACAOPROCEDIMENTO...");
  conv.CriarCampo("JOBCONFIGSERVICO", {"RECUPERACAOPROCEDIMENTO", ftSmallint}, Posicao{13},
                  "update JOBCONFIGSERVICO set RECUPERACAOPROCEDIMENTO = 5 where RECUPERACAOPROCEDIMENTO is null");
}

void CriarCampoQtdeRecuperacao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo JOBCONFIGURACAO.QTDERECUPERACAO...");
  conv.CriarCampo("JOBCONFIGURACAO", {"QTDERECUPERACAO", ftInteger}, Posicao{11});
  AcompanharColunasDaTabela(conv, kChaveDaConfiguracao);
}

}  // namespace

void ConverterRecuperacaoDeJobs(TnDMConvBase& conv) {
  CriarCampoRecuperacaoProcedimento(conv);
  CriarCampoQtdeRecuperacao(conv);
}

}  // namespace hublo
