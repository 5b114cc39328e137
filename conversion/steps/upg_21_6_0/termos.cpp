#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarConsentimentoNaPreAdmissao(TnDMConvBase& conv) {
  AdicionarCampos(conv, "FUNCCONTRATOPRE", "Inserindo campo TERMOCONSENTIMENTO na tabela FUNCCONTRATOPRE ...",
                  {{{"TERMOCONSENTIMENTO", ftSmallint, NotNull}, Posicao{19}, 0}});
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
