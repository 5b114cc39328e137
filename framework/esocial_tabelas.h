#pragma once

#include "framework/enum_tipo.h"

// Code tables of eSocial. A member without a name here is written by its ordinal: TneSocialFaseamento{4}.
namespace hublo {

/// The stages, 1 to 9, in which groups of employers join eSocial.
enum class TneSocialFaseamento {};
using TneSocialFaseamentoEnum = TnEnumTipo<TneSocialFaseamento>;
template <>
std::span<const TneSocialFaseamentoEnum::Membro> TneSocialFaseamentoEnum::Membros();

/// The reasons for a leave.
enum class TneSocialAfastamento { SuspensaoDoContrato = 33 };
using TnEsocialAfastamentoEnum = TnEnumTipo<TneSocialAfastamento>;
template <>
std::span<const TnEsocialAfastamentoEnum::Membro> TnEsocialAfastamentoEnum::Membros();

}  // namespace hublo
