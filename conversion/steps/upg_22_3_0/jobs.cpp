#include "conversion/shared/chave_gerada.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

/// The recovery procedure that the services configured so far are given; services added later may have none.
constexpr int kRecuperacaoDosServicosExistentes = 5;

void CriarCampoRecuperacaoProcedimento(TnDMConvBase& conv) {
  AdicionarCampos(conv, "JOBCONFIGSERVICO", "Criando campo JOBCONFIGSERVICO.RECUPERACAOPROCEDIMENTO...",
                  {{{"RECUPERACAOPROCEDIMENTO", ftSmallint}, Posicao{13}, kRecuperacaoDosServicosExistentes}});
}

void CriarCampoQtdeRecuperacao(TnDMConvBase& conv) {
  AdicionarCampos(conv, "JOBCONFIGURACAO", "Criando campo JOBCONFIGURACAO.QTDERECUPERACAO...",
                  {{{"QTDERECUPERACAO", ftInteger}, Posicao{11}}});
  AcompanharColunasDaTabela(conv, kChaveDaConfiguracao);
}

}  // namespace

void ConverterRecuperacaoDeJobs(TnDMConvBase& conv) {
  CriarCampoRecuperacaoProcedimento(conv);
  CriarCampoQtdeRecuperacao(conv);
}

}  // namespace hublo
