#include "grupos.h"

namespace hublo {
namespace {

void AlargarIndicadoresDoLayout(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando tamanho dos campos EDITADO, ATIVO na NFSELAYOUT...");
  for (const char* campo : {"EDITADO", "ATIVO"}) conv.MudarTipoCampo("NFSELAYOUT", campo, ftString, 2);
}

}  // namespace

void ConverterNfse(TnDMConvBase& conv) {
  AlargarIndicadoresDoLayout(conv);
}

}  // namespace hublo
