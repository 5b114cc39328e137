#pragma once

#include <cstdint>

#include "framework/tipos.h"

namespace hublo {

/// The day by which the vacation of an accrual period must be paid. One object serves any number of periods in turn.
struct TnFpaUtilFeriasDataLimite {
  std::int64_t empresa = 0;
  std::int64_t contrato = 0;
  double diasJaPagos = 0;
  std::int64_t diasAbono = 0;
  std::int64_t diasServicoMilitar = 0;
  Data fimDoPeriodo{};

  /// Sets `dataLimite` from the members above.
  void CalcularDatasPeriodoAquisitivo();

  Data dataLimite{};
};

}  // namespace hublo
