// Release 21.12.0: the automatic Simples Nacional routine and the periods of its tax tables, three more EFD-Reinf
// events, fiscal operations of ES and SC, and the date from which a working condition of S-2240 holds.

#include "conversion/shared/reinf.h"
#include "grupos.h"

namespace hublo {
namespace {

void ConverterReinf(TnDMConvBase& conv) {
  using enum TneReinfEvento;
  for (const auto evento : {R2050, R2030, R2040}) MoverDadosReinf(conv, evento);
}

}  // namespace

const Step kStep{.anterior = "21.11.1.0",
                 .grupos = {ConverterSimplesNacional, ConverterReinf, ConverterOperacoesFiscais, ConverterPreAdmissao,
                            ConverterCondicoesDeTrabalho}};

}  // namespace hublo
