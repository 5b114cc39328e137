#include "conversion/shared/ajustes.h"

namespace hublo {

void AlterarLinhasDeAjuste(TnDMConvBase& conv, CodigoOperacao operacao, const LinhasDeAjuste& linhas,
                           std::string_view set) {
  std::string filtro;
  if (!linhas.codigo.empty()) filtro += Sql(" and CODIGOAJUSTE = %s", linhas.codigo);
  if (!linhas.estado.empty()) filtro += Sql(" and SIGLAESTADO = %s", linhas.estado);
  if (linhas.seq) filtro += Sql(" and SEQ = %s", *linhas.seq);
  if (linhas.tipo) filtro += Sql(" and TIPOAJUSTE = %s", *linhas.tipo);
  AtualizarOperacaoFisAjuste(conv, operacao, "OPERACAOFISAJUSTE", set, filtro);
}

void AlterarDataFim(TnDMConvBase& conv, const FimDeAjuste& ajuste) {
  AlterarLinhasDeAjuste(conv, ajuste.operacao, ajuste.linhas, Sql("DATAFINAL = %s", ajuste.fim));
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
