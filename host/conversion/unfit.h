#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/conversion/session.h"

// The rows of a user's table that a key, a NOT NULL or a type laid over them would refuse. A request that the server
// turned down over them raises, in the place of the server's words, a message that names the table, the rule, a few of
// the rows by their key and what to do. It stops before the rows change, and the same command goes on once they are
// corrected.
namespace hublo::host {

struct Unfit {
  /// As the step names it; the rows are looked for there under the alias U.
  std::string table;
  /// What is laid over the rows, as "the key FKX".
  std::string rule;
  /// Why a row found does not fit, as "PROFTIPOAULA has nothing for them".
  std::string reason;
  /// Met by the rows that do not fit.
  std::string condition;
  /// Shown beside each row's key.
  std::vector<std::string> shown = {};
  /// Rows that share the values of `shown` are the fault, and each set of values is counted.
  bool repeated = false;
};

/// A value as the message shows it: a long text cut.
std::string Excerpt(const Variant& value);

/// The rows of `table` whose `columns`, all filled, have no row in `parent` under `parentColumns`.
Unfit Orphans(std::string table, const std::vector<std::string>& columns, const std::string& parent,
              const std::vector<std::string>& parentColumns, std::string rule);
/// The rows of `table` that share the values of `columns`, all filled.
Unfit Repeated(std::string table, std::vector<std::string> columns, std::string rule);
/// The rows of `table` without a value in `column`.
Unfit Empty(std::string table, const std::string& column);
/// The rows of `table` whose `column` holds `value`, which the type `type` cannot take as it is.
Unfit Holding(std::string table, const std::string& column, const std::string& type, const Variant& value);

/// Raises the message over the first rows that do not fit, if any does, as the database stands after `first`. What
/// `first` does is rolled back, and a failure to look is let pass, since the server's own refusal is then raised.
void RefuseUnfit(Session& session, const Unfit& unfit, const Statements& first = {});
/// The message over the rows described, which may be none.
std::string UnfitMessage(const Unfit& unfit, std::string_view rows);

}  // namespace hublo::host
