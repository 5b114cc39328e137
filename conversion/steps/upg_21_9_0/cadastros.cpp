#include "grupos.h"

namespace hublo {
namespace {

void AlargarCotasDosSocios(TnDMConvBase& conv) {
  conv.Reconectar();
  for (const char* tabela : {"SOCIO", "CONTRSOCIALSOCIO"}) {
    conv.IncProgresso(Format("Alterando tamanho do campo QUANTCOTAS na tabela %s...", tabela));
    conv.MudarTipoCampo(tabela, "QUANTCOTAS", ftFMTBcd, 17, 3);
  }
}

void TrocarIncidenciaDeIrrfDosServicos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando incidência de IRRF da tabela SERVICOTERC!.");
  ExecutarEmTransacao(conv, "update SERVICOTERC  set INCIDESOCIALIRRF = 9  where INCIDESOCIALIRRF = 0");
}

}  // namespace

void ConverterCadastros(TnDMConvBase& conv) {
  AlargarCotasDosSocios(conv);
  TrocarIncidenciaDeIrrfDosServicos(conv);
}

}  // namespace hublo
