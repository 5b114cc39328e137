#pragma once

#include <span>

#include "conversion/contract/vocabulario.h"
#include "framework/automacao.h"

namespace hublo {

/// Registers the automation routines of these types, all or none; without types, those that the product began with.
void RegistrarRotinas(TnDMConvBase& conv, std::span<const TnTipoRotinaVorsane> tipos = {});

}  // namespace hublo
