#include "grupos.h"

namespace hublo {

// The passes overlap and a later one overwrites an earlier one: whole operations first, then single rows.
void ConverterAjustes(TnDMConvBase& conv) {
  EncerrarAjustesDeApuracaoSC(conv);
  EncerrarAjustesDeDocumentoSC(conv);
  DatarOperacoesRS(conv);
  ReabrirOperacoesSC(conv);
  DatarLinhasSC(conv);
  DatarLinhasRS(conv);
}

}  // namespace hublo
