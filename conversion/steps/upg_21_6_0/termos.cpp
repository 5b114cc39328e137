#include "grupos.h"

namespace hublo {
namespace {

void CriarConsentimentoNaPreAdmissao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo campo TERMOCONSENTIMENTO na tabela FUNCCONTRATOPRE ...");
  conv.CriarCampo("FUNCCONTRATOPRE", {"TERMOCONSENTIMENTO", ftSmallint, NotNull}, Posicao{19},
                  "update FUNCCONTRATOPRE set TERMOCONSENTIMENTO = 0 where TERMOCONSENTIMENTO is null");
}

void CriarAceiteDoUsuario(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando tabela USUARIO..");
  conv.CriarCampo("USUARIO", {"ACEITETERMO", ftFixedChar, 1, NotNull}, NoFim,
                  SqlPreencher("USUARIO", "ACEITETERMO", "0"));
}

}  // namespace

void ConverterTermos(TnDMConvBase& conv) {
  CriarConsentimentoNaPreAdmissao(conv);
  CriarAceiteDoUsuario(conv);
}

}  // namespace hublo
