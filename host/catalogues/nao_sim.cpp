#include "framework/enum_tipo.h"

namespace hublo {

template <>
std::span<const TnNaoSimEnum::Membro> TnNaoSimEnum::Membros() {
  static const Membro kMembros[] = {{TnNaoSim::Nao, 0, "Não"}, {TnNaoSim::Sim, 1, "Sim"}};
  return kMembros;
}

}  // namespace hublo
