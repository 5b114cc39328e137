#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/connection/connection.h"

namespace hublo::test {

/// What the chain's queries find in the sample, as a real run on PostgreSQL answered them: for each step ("init" for
/// the sample) and each query as the step wrote it, the rows of each time it was asked. Queries that found nothing
/// are left out, and so are those about the catalogue, which the recording answers from the DDL that it follows.
class Answers {
 public:
  /// Those in tests/support/answers.txt.
  static const Answers& Stored();
  static std::string_view StoredText();
  /// A run from an empty database to the newest release, in the form of answers.txt.
  static std::string Capture();

  explicit Answers(std::string_view text);

  /// The rows of the `time`-th asking, from 0; past the last, those of the last.
  std::optional<host::Rows> Find(const std::string& step, const std::string& sql, std::size_t time) const;

 private:
  std::map<std::pair<std::string, std::string>, std::vector<host::Rows>> rows_;
};

}  // namespace hublo::test
