#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/conversion/session.h"
#include "tests/support/database.h"

namespace hublo::test {

/// What a run sent to the server.
struct Trace {
  /// Every changing statement.
  std::vector<std::string> statements;
  /// For each place where the run can be stopped, the statement it was about to send or commit. These are every
  /// statement outside a transaction, and the commit of each transaction: stopping earlier in it ends the same.
  std::vector<std::string> stoppingPoints;
};

/// Runs `work` on the database. At the stopping point `stop` the connection closes as a killed process's would:
/// nothing further is sent, not even by an error handler.
Trace RunTraced(const Database& database, const std::function<void(host::Session&)>& work,
                std::optional<std::size_t> stop = std::nullopt);

}  // namespace hublo::test
