#pragma once

#include <string_view>

#include "conversion/contract/vocabulario.h"

namespace hublo {

/// A whole change: removes a field of JOBCONFIGURACAO. On SQL Server the table's insert trigger names every column and
/// would fail from then on, so it is created again with those that remain.
void DeletarCampoDaConfiguracaoDeJob(TnDMConvBase& conv, std::string_view campo);

}  // namespace hublo
