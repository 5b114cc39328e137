// Release 23.1.1: a payment to a resident abroad can be stored without a tax.

#include "conversion/contract/step.h"

namespace hublo {
namespace {

void DispensarImpostoDosPagamentosAoExterior(TnDMConvBase& conv) {
  conv.Reconectar();
  for (const char* campo : {"CODIGOIMPOSTO", "VARIACAOIMPOSTO"}) {
    conv.IncProgresso(Format("Alterando a obrigatoriedade do campo %s da tabela RENDIMENTOPAGORESIDEXT...", campo));
    conv.MudarNotNullCampo("RENDIMENTOPAGORESIDEXT", campo, Nullable);
  }
}

}  // namespace

const Step kStep{.anterior = "23.1.0.0", .grupos = {DispensarImpostoDosPagamentosAoExterior}};

}  // namespace hublo
