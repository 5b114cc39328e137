#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/contract/vocabulario.h"
#include "host/conversion/session.h"
#include "tests/support/database.h"

namespace hublo {

/// The server's name, in test names and messages.
void PrintTo(TTipoCon server, std::ostream* out);

}  // namespace hublo

namespace hublo::test {

using Lines = std::vector<std::string>;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// For INSTANTIATE_TEST_SUITE_P(, Suite, RealServers(), ServerName()).
inline auto RealServers() {
  return testing::Values(TTipoCon::Firebird, TTipoCon::PostgreSQL);
}
using ServerName = testing::PrintToStringParamName;

/// The message of the error that `work` raises; empty when it raises none.
std::string ErrorOf(const std::function<void()>& work);

/// A test with an open database of its own on the server that is its parameter.
class DatabaseTest : public testing::TestWithParam<TTipoCon> {
 protected:
  void Open(std::unique_ptr<Database> opened);
  void OpenEmpty();
  /// The sample as it is just before the step to `release` runs.
  void OpenBefore(std::string_view release);
  /// Runs the step to `release` through its plug-in, whatever release the database is at.
  void RunStep(std::string_view release);
  /// The same, after checking that the step recovers from interruptions over the rows that the test has put in. The
  /// sample cannot hold rows of a table that a step creates.
  void RunStepWithRecovery(std::string_view release);

  void Exec(std::string_view sql) { session->Execute(sql); }
  /// A line for each row, such as "1|NULL|2021-03-31".
  Lines Select(std::string_view sql);
  /// The table's columns and keys, as Describe gives them.
  Lines Schema(std::string_view table);
  bool OnFirebird() const { return GetParam() == TTipoCon::Firebird; }

  std::unique_ptr<Database> database;
  std::optional<host::Session> session;
  std::optional<TnDMConvBase> conv;
  /// The progress messages of the last step that ran.
  Lines messages;
};

}  // namespace hublo::test
