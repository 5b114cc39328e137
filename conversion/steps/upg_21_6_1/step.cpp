// Release 21.6.1: the date on which a survey was approved.

#include "conversion/contract/step.h"

namespace hublo {
namespace {

void CriarDataDeHomologacaoDaPesquisa(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo DATAHOMOLOGADO na tabela PESQUISA...");
  conv.CriarCampo("PESQUISA", {"DATAHOMOLOGADO", ftDate}, Posicao{10});
}

}  // namespace

const Step kStep{.anterior = "21.6.0.0", .grupos = {CriarDataDeHomologacaoDaPesquisa}};

}  // namespace hublo
