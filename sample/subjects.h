#pragma once

#include <initializer_list>
#include <string_view>

#include "conversion/contract/vocabulario.h"

namespace hublo::sample {

/// Inserts rows whose values stand in the order of `campos`.
void Linhas(TnDMConvBase& conv, std::string_view tabela, std::string_view campos,
            std::initializer_list<std::initializer_list<Variant>> linhas);

// Each subject creates its tables, parents first, every one followed by its keys and its rows.
void CriarEmpresa(TnDMConvBase& conv);
void CriarFiscal(TnDMConvBase& conv);
void CriarFolha(TnDMConvBase& conv);

}  // namespace hublo::sample
