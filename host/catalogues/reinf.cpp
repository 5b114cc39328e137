#include "framework/reinf.h"

namespace hublo {

template <>
std::span<const TnReinfEventoEnum::Membro> TnReinfEventoEnum::Membros() {
  using enum TneReinfEvento;
  static const Membro kMembros[] = {
      {R1000, 1, "R-1000"},  {R1070, 3, "R-1070"},  {R2060, 4, "R-2060"},  {R2010, 5, "R-2010"},
      {R2050, 6, "R-2050"},  {R2030, 7, "R-2030"},  {R2040, 8, "R-2040"},  {R2020, 9, "R-2020"},
      {R2055, 10, "R-2055"}, {R2098, 11, "R-2098"}, {R2099, 12, "R-2099"}, {R9000, 18, "R-9000"},
  };
  return kMembros;
}

}  // namespace hublo
