// Release 21.11.0: reshaped admission data, numbered risk factors, tables of their own for three EFD-Reinf events, and
// the EFD totals of deferred contributions.

#include "conversion/shared/reinf.h"
#include "grupos.h"

namespace hublo {
namespace {

void ConverterReinf(TnDMConvBase& conv) {
  using enum TneReinfEvento;
  for (const auto evento : {R1000, R1070, R2060}) MoverDadosReinf(conv, evento);
}

}  // namespace

const Step kStep{.anterior = "21.10.1.0", .grupos = {ConverterFolha, ConverterReinf, ConverterFiscal}};

}  // namespace hublo
