// Release 21.8.1: Santa Catarina's reversal of the actual credit of those who take the presumed one.

#include "conversion/contract/step.h"
#include "conversion/shared/operacoes.h"

namespace hublo {
namespace {

void CriarEstornoDoCreditoEfetivoSC(TnDMConvBase& conv) {
  constexpr OperacaoDeAjuste kAjuste{
      .codigo = 15216,
      .ajuste = "50000004",
      .inicio = 2021y / 7 / 1,
      .descricao = "SC50000004 - Estorno do crédito efetivo quando o contribuinte optar pelo crédito presumido"};
  conv.Reconectar();
  CriarAjusteDeDocumento(conv, "SC", kGrupoAjustesSC, kAjuste);
}

}  // namespace

const Step kStep{.anterior = "21.8.0.0", .grupos = {CriarEstornoDoCreditoEfetivoSC}};

}  // namespace hublo
