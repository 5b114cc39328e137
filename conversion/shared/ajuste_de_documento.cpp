#include "conversion/shared/ajuste_de_documento.h"

namespace hublo {

void CriarAjusteDeDocumento(TnDMConvBase& conv, std::string_view estado, int grupo, const AjusteDeDocumento& novo) {
  conv.IncProgresso(Format("Criando Operação fiscal %d", novo.operacao));
  EmTransacao(conv, [&] {
    CriarOperacaoFis(conv, {novo.operacao, novo.descricao, grupo, LancaOpeCompl, novo.classificacao});
    int seq = 0;
    for (const int tipo : {1, 6}) {
      CriarOperacaoFisAjuste(conv, {novo.operacao, ++seq, tipo, novo.inicio, kSemFim, novo.ajuste, estado});
    }
  });
}

}  // namespace hublo
