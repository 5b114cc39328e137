#pragma once

#include "framework/enum_tipo.h"

namespace hublo {

/// The states of an eSocial transaction. We do not have their names, so a member is written as its ordinal.
enum class TneSocialStatusTransacao {};
using TneSocialStatusTransacaoEnum = TnEnumTipo<TneSocialStatusTransacao>;
template <>
std::span<const TneSocialStatusTransacaoEnum::Membro> TneSocialStatusTransacaoEnum::Membros();

}  // namespace hublo
