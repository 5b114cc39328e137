#include "grupos.h"

namespace hublo {
namespace {

void CriarCampoOrvoProcessando(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo ORVOPROCESSANDO na tabela OPCAOSISTEMA...");
  conv.CriarCampo("OPCAOSISTEMA", {"ORVOPROCESSANDO", ftFixedChar, 1}, Posicao{105});
}

void CriarCampoDescricaoAlternativa(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo DESCRICAOALTERNATIVA na tabela LEANATIVIDADEPESQUISAORVO...");
  conv.CriarCampo("LEANATIVIDADEPESQUISAORVO", {"DESCRICAOALTERNATIVA", ftString, 100}, Posicao{5});
}

}  // namespace

void ConverterAutomacao(TnDMConvBase& conv) {
  CriarCampoOrvoProcessando(conv);
  CriarCampoDescricaoAlternativa(conv);
}

}  // namespace hublo
