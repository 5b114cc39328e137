#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/connection/connection.h"
#include "host/dialect/dialect.h"

namespace hublo::test {

/// What the chain's queries find in the sample, as a real run on PostgreSQL answered them: for each step ("init" for
/// the sample) and each query as the step wrote it, the rows of each time it was asked, even none. Those that the
/// recording answers from the DDL that it follows are left out.
class Answers {
 public:
  /// The query as the answers hold it: what the dialect wrote into it, which differs between servers for the same
  /// query of the same step, in one form. A date or a time becomes {d '...'}, {t '...'} or {ts '...'} (SQL Server
  /// writes it as a CAST), the length of a text {length}(...), and Oracle's FROM DUAL goes. The text, not the order
  /// of the query in its step, because some steps ask a query on one server only (22.5.0 reads PostgreSQL's
  /// catalogue); a text that differs in some other way finds no answer, and the recorded run stops there.
  static std::string Key(const host::Dialect& dialect, std::string_view sql);

  /// Those in tests/support/answers.txt.
  static const Answers& Stored();
  static std::string_view StoredText();
  /// A run from an empty database to the newest release, in the form of answers.txt.
  static std::string Capture();

  explicit Answers(std::string_view text);

  /// The rows of the `time`-th asking, from 0, of the query whose Key is `key`; none for an asking that the run on
  /// PostgreSQL did not make.
  std::optional<host::Rows> Find(const std::string& step, const std::string& key, std::size_t time) const;

 private:
  std::map<std::pair<std::string, std::string>, std::vector<host::Rows>> rows_;
};

}  // namespace hublo::test
