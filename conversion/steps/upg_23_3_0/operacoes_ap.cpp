#include "conversion/shared/anunciadas.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {

void CriarOperacoesAP(TnDMConvBase& conv) {
  constexpr int kGrupoAjustesAP = 42;
  conv.Reconectar();
  conv.IncProgresso("Criando Operações ICMS - AP - Tabela 5.1.1 e 5.3 ...");
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"AP", kGrupoAjustesAP, LancaOutraOpe, kAjusteDaApuracao},
                   {{12220, "020004", 2017y / 5 / 1, "Outros créditos - Ativo imobilizado 1/48"}}, SemAnuncio);
    CriarOperacoes(
        conv, {"AP", kGrupoAjustesAP, LancaOpeCompl, kAjusteDoDocumento},
        {{12225, "70000001", 2017y / 5 / 1,
          "Débitos especiais; Op. Própria; Resp. própria; A apurar; Mercadoria; Diferencial de alíquotas de bem do ativo permanente"},
         {12230, "10000003", 2019y / 1 / 1,
          "Outros créditos; Op. própria; Resp. própria; A apurar; Mercadoria; Crédito Presumido ALCMS"}},
        SemAnuncio);
  });
}

}  // namespace hublo
