#include "conversion/shared/chave_gerada.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarCampoRecuperacaoProcedimento(TnDMConvBase& conv) {
  AdicionarCampos(conv, "JOBCONFIGSERVICO", "Criando campo JOBCONFIGSERVICO.RECUPERACAOPROCEDIMENTO...",
                  {{{"RECUPERACAOPROCEDIMENTO", ftSmallint}, Posicao{13}, 5}});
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
