#pragma once

#include <ibase.h>

#include <cstdint>
#include <string>

#include "framework/administracao.h"

// What goes to the service manager, and what comes back, when it is asked for its databases.
namespace hublo::admin {

/// The service parameter block for a connection's name=value lines.
std::string MontarSpb(const TStrings& parametros);

/// Stores each count and appends each name as soon as it is read. Raises for an answer that is wrong or cut short.
void LerBancos(Texto bytes, decltype(isc_vax_integer)& inteiro, TStrings& bancos, std::int32_t& numAttachments,
               std::int32_t& numDatabases);

}  // namespace hublo::admin
