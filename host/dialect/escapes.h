#pragma once

#include <string>
#include <string_view>

#include "host/dialect/dialect.h"

namespace hublo::host {

/// Rewrites server-neutral escapes such as {UCASE(NOME)} for the dialect. They nest; quotes and comments are left
/// alone. {LIMIT(n)} may stand anywhere in the SELECT that it cuts.
std::string RewriteEscapes(std::string_view sql, const Dialect& dialect);

}  // namespace hublo::host
