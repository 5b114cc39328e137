#pragma once

#include <string>
#include <string_view>

#include "framework/dados.h"

// Conditions for a WHERE.
namespace hublo {

/// Holds for the rows whose `campo` is what `linha` has in it, a null included.
std::string ValorParaFiltro(const Registro& linha, std::string_view campo);

/// Holds for the rows whose text `campo` is one of `valores`, which are separated by ";".
std::string FilterInterval(std::string_view campo, std::string_view valores);

}  // namespace hublo
