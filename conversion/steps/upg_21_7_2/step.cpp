// Release 21.7.2: Santa Catarina's credit to carriers for fuel, tyres and spare parts.

#include "conversion/contract/step.h"
#include "conversion/shared/operacoes.h"

namespace hublo {
namespace {

void CriarCreditoDoTransportadorSC(TnDMConvBase& conv) {
  constexpr OperacaoDeAjuste kAjuste{
      .codigo = 57175,
      .ajuste = "10000090",
      .inicio = 2021y / 7 / 1,
      .descricao =
          "Crédito ao prestador de serviço de transporte do combustível, lubrificante, aditivo, fluido, pneu, câmara de ar e peça de reposição - TTD 1030",
      .classificacao = "DCIP T2 91"};
  conv.Reconectar();
  CriarAjusteDeDocumento(conv, "SC", kGrupoDcipSC, kAjuste);
}

}  // namespace

const Step kStep{.anterior = "21.7.1.0", .grupos = {CriarCreditoDoTransportadorSC}};

}  // namespace hublo
