#include "framework/status_transacao.h"

namespace hublo {

// A stand-in: a state's code is its ordinal, up to the last that a step names.
template <>
std::span<const TneSocialStatusTransacaoEnum::Membro> TneSocialStatusTransacaoEnum::Membros() {
  static const std::vector<Membro> kMembros = [] {
    constexpr int kLast = 13;
    std::vector<Membro> membros;
    for (int ordinal = 0; ordinal <= kLast; ++ordinal) {
      membros.push_back({TneSocialStatusTransacao{ordinal}, ordinal, DescricaoNaoIncluida(ordinal)});
    }
    return membros;
  }();
  return kMembros;
}

}  // namespace hublo
