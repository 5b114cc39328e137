#include "grupos.h"

namespace hublo {
namespace {

void CriarSindicatoETabelaSalarial(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo campo CODIGOSIND na tabela FUNCCONTRATOPRE ...");
  conv.CriarCampo("FUNCCONTRATOPRE", {"CODIGOSIND", ftSmallint}, Posicao{20});
  conv.IncProgresso("Inserindo campo CODIGOTABSAL na tabela FUNCCONTRATOPRE ...");
  conv.CriarCampo("FUNCCONTRATOPRE", {"CODIGOTABSAL", ftString, 10}, Posicao{21});
  conv.IncProgresso("Inserindo campo CODIGOESTRUTSAL na tabela FUNCCONTRATOPRE ...");
  conv.CriarCampo("FUNCCONTRATOPRE", {"CODIGOESTRUTSAL", ftSmallint}, Posicao{22});
}

void CriarOrigemDoLancamento(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo CODIGOUSUARIO  na tabela FUNCCONTRATOPRE...");
  conv.CriarCampo("FUNCCONTRATOPRE", {"CODIGOUSUARIO", ftSmallint}, Posicao{23});
  conv.IncProgresso("Criando campo DATAHORALCTO  na tabela FUNCCONTRATOPRE...");
  conv.CriarCampo("FUNCCONTRATOPRE", {"DATAHORALCTO", ftTimeStamp}, Posicao{24});
  conv.IncProgresso("Criando campo ORIGEMDADO  na tabela FUNCCONTRATOPRE...");
  conv.CriarCampo("FUNCCONTRATOPRE", {"ORIGEMDADO", ftSmallint}, Posicao{25});
}

}  // namespace

void ConverterPreAdmissao(TnDMConvBase& conv) {
  CriarSindicatoETabelaSalarial(conv);
  CriarOrigemDoLancamento(conv);
}

}  // namespace hublo
