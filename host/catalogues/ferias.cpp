#include "framework/ferias.h"

#include <algorithm>

namespace hublo {

// A stand-in for the payroll's rule: what is left of the vacation must fit in the twelve months after the period,
// which military service prolongs.
void TnFpaUtilFeriasDataLimite::CalcularDatasPeriodoAquisitivo() {
  using std::chrono::days;
  constexpr std::int64_t kDiasDeFerias = 30;

  Data umAnoDepois = fimDoPeriodo + std::chrono::years(1);
  if (!umAnoDepois.ok()) umAnoDepois = umAnoDepois.year() / umAnoDepois.month() / std::chrono::last;
  const auto aGozar = std::max<std::int64_t>(0, kDiasDeFerias - static_cast<std::int64_t>(diasJaPagos) - diasAbono);
  dataLimite = std::chrono::sys_days(umAnoDepois) + days(diasServicoMilitar - aGozar + 1);
}

}  // namespace hublo
