// Release 22.2.0: payroll calculations ordered by payment date, new keys for vacation deductions, fiscal operations of
// PE, SC and RS, and the tables through which the SPED tables update themselves.

#include "conversion/shared/kov.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarIdKovNosLancamentos(TnDMConvBase& conv) {
  conv.Reconectar();
  CriarCampoIdKov(conv, "LCTOCTB", Posicao{25});
  CriarCampoIdKov(conv, "LCTOCTBEXCLUIDO", Posicao{26});
  CriarCampoIdKov(conv, "LCTOCTBRECSAL", Posicao{25});
}

}  // namespace

const Step kStep{.anterior = "22.1.1.0",
                 .grupos = {ConverterFolha, ConverterOperacoesFiscais, ConverterAutomacao, CriarIdKovNosLancamentos}};

}  // namespace hublo
