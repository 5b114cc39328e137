#include "grupos.h"

namespace hublo {
namespace {

void AlargarQuantidadesDaBase(TnDMConvBase& conv) {
  conv.Reconectar();
  for (const char* tabela : {"TOTALEFDCREDDET", "TOTALEFDDEBITO", "TOTALEFDCREDDETESTAB", "TOTALEFDDEBITOESTAB"}) {
    conv.IncProgresso(Format("Atualizando QUANTBC na tabela %s ...", tabela));
    conv.MudarTipoCampo(tabela, "QUANTBC", ftFMTBcd, 15, 3);
  }
}

}  // namespace

void ConverterEfd(TnDMConvBase& conv) {
  AlargarQuantidadesDaBase(conv);
}

}  // namespace hublo
