#pragma once

#include "framework/enum_tipo.h"

namespace hublo {

/// The payment slips that the automatic calculation produces.
enum class TnTipoGuia { Nenhuma, GPS, DARF, GRF, GRCSU, DAE };
using TnTipoGuiaEnum = TnEnumTipo<TnTipoGuia>;
template <>
std::span<const TnTipoGuiaEnum::Membro> TnTipoGuiaEnum::Membros();

}  // namespace hublo
