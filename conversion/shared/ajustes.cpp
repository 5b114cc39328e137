#include "conversion/shared/ajustes.h"

namespace hublo {

void AlterarDataFim(TnDMConvBase& conv, const FimDeAjuste& ajuste) {
  const auto& linha = ajuste.linha;
  AtualizarOperacaoFisAjuste(conv, ajuste.operacao, "OPERACAOFISAJUSTE", Sql("DATAFINAL = %s", ajuste.fim),
                             linha ? Sql("and SEQ = %s AND TIPOAJUSTE = %s", linha->seq, linha->tipo) : "");
}

void AnunciarDatasFim(TnDMConvBase& conv, std::span<const FimDeAjuste> ajustes, std::string_view mensagem) {
  for (const FimDeAjuste& ajuste : ajustes) {
    conv.IncProgresso(ajuste.rotulo.empty() ? Format(mensagem, ajuste.operacao) : Format(mensagem, ajuste.rotulo));
    AlterarDataFim(conv, ajuste);
  }
}

void AlterarDatasFim(TnDMConvBase& conv, std::span<const FimDeAjuste> ajustes, std::string_view mensagem) {
  conv.Reconectar();
  EmTransacao(conv, [&] { AnunciarDatasFim(conv, ajustes, mensagem); });
}

}  // namespace hublo
