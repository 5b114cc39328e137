#pragma once

#include <string_view>

#include "framework/tipos.h"

namespace hublo::host {

/// What a connection asks its server about itself.
struct ConnectionQueries {
  /// Gives a text that begins with the numbers of the version, dots between them.
  std::string_view version;
  /// Gives 1 where transactions are configured to be read-only. Empty where the server has no such setting.
  std::string_view configuredReadOnly = {};
  /// From 1 or 0.
  std::string_view setReadOnly = {};
};

ConnectionQueries ConnectionQueriesOf(TTipoCon server);

}  // namespace hublo::host
