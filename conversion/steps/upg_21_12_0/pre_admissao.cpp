#include "grupos.h"

namespace hublo {

void ConverterPreAdmissao(TnDMConvBase& conv) {
  const auto tornarOpcional = [&](std::string_view campo) {
    conv.IncProgresso(Format("Alterando obrigatoriedade do campo %s na tabela FUNCCONTRATOPRE...", campo));
    conv.MudarNotNullCampo("FUNCCONTRATOPRE", campo, Nullable);
  };
  const auto mover = [&](std::string_view campo, Posicao posicao) {
    conv.IncProgresso(Format("Alterando posição do campo %s na tabela FUNCCONTRATOPRE...", campo));
    conv.MudarPosicaoCampo("FUNCCONTRATOPRE", campo, posicao);
  };

  conv.Reconectar();
  tornarOpcional("DATAADM");
  mover("DATAADM", Posicao{6});
  tornarOpcional("DATANASC");
  tornarOpcional("INTEGRADOFUNCCONTRATO");
  mover("INTEGRADOFUNCCONTRATO", Posicao{16});
  // Where that field stood before DATAADM, its move has pulled DATAADM out of place.
  conv.MudarPosicaoCampo("FUNCCONTRATOPRE", "DATAADM", Posicao{6});
  tornarOpcional("NOMEFUNC");
}

}  // namespace hublo
