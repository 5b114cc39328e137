#include "grupos.h"

namespace hublo {

void ConverterIntegracao(TnDMConvBase& conv) {
  const auto criarIdKov = [&](std::string_view tabela, Posicao posicao) {
    conv.IncProgresso(Format("Criando campo IDKOV na tabela %s... ", tabela));
    conv.CriarCampo(tabela, {"IDKOV", ftInteger}, posicao);
  };

  conv.Reconectar();
  criarIdKov("LCTOFISSAI", Posicao{52});
  criarIdKov("LCTOFISSAICFOP", Posicao{15});
  criarIdKov("LCTOFISENT", Posicao{50});
  criarIdKov("LCTOFISENTCFOP", Posicao{15});
}

}  // namespace hublo
