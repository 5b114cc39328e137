#pragma once

#include "framework/enum_tipo.h"

namespace hublo {

/// The EFD-Reinf events that steps name. A member's text is the event's name, such as "R-1000".
enum class TneReinfEvento {
  R1000 = 1,
  R1070 = 3,
  R2060 = 4,
  R2010 = 5,
  R2050 = 6,
  R2030 = 7,
  R2040 = 8,
  R2020 = 9,
  R2055 = 10,
  R2098 = 11,
  R2099 = 12,
  R9000 = 18,
};
using TnReinfEventoEnum = TnEnumTipo<TneReinfEvento>;
template <>
std::span<const TnReinfEventoEnum::Membro> TnReinfEventoEnum::Membros();

}  // namespace hublo
