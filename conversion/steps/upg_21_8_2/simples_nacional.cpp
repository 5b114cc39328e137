#include "grupos.h"

namespace hublo {
namespace {

void CriarExigibilidadeSuspensa(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo EXIGIBSUSP na tabela TOTALSSIMPLESFEDERALCALC");
  conv.CriarCampo("TOTALSSIMPLESFEDERALCALC", {"EXIGIBSUSP", ftString, 30}, Posicao{23});
}

}  // namespace

void ConverterSimplesNacional(TnDMConvBase& conv) {
  CriarExigibilidadeSuspensa(conv);
}

}  // namespace hublo
