#include "framework/tipo_guia.h"

namespace hublo {

// Stand-ins for the application's names of the slips.
template <>
std::span<const TnTipoGuiaEnum::Membro> TnTipoGuiaEnum::Membros() {
  using enum TnTipoGuia;
  static const Membro kMembros[] = {
      {Nenhuma, 0, "Nenhuma"}, {GPS, 1, "GPS"},     {DARF, 2, "DARF"},
      {GRF, 3, "GRF"},         {GRCSU, 4, "GRCSU"}, {DAE, 5, "DAE"},
  };
  return kMembros;
}

}  // namespace hublo
