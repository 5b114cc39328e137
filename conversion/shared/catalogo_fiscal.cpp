#include "conversion/shared/catalogo_fiscal.h"

namespace hublo {

void CriarOperacoesFis(TnDMConvBase& conv, std::string_view mensagem, std::initializer_list<OperacaoFis> operacoes) {
  conv.IncProgresso(mensagem);
  for (const auto& operacao : operacoes) CriarOperacaoFis(conv, operacao);
}

void CriarAjustesFis(TnDMConvBase& conv, std::string_view mensagem, std::initializer_list<OperacaoFisAjuste> ajustes) {
  conv.IncProgresso(mensagem);
  for (const auto& ajuste : ajustes) CriarOperacaoFisAjuste(conv, ajuste);
}

void AlterarFimDasSequencias(TnDMConvBase& conv, std::string_view mensagem,
                             std::initializer_list<FimDeSequencia> fins) {
  conv.IncProgresso(mensagem);
  for (const auto& [operacao, seq, fim] : fins) {
    AtualizarOperacaoFisAjuste(conv, operacao, "OPERACAOFISAJUSTE", Sql("DATAFINAL = %s", fim),
                               Sql("and SEQ = %s", seq));
  }
}

void AlterarDescricaoDaOperacao(TnDMConvBase& conv, CodigoOperacao operacao, std::string_view descricao) {
  AtualizarOperacaoFis(conv, operacao, "OPERACAOFIS", Sql("DESCROPERACAOFIS = %s", descricao));
}

}  // namespace hublo
