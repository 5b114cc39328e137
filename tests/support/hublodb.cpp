#include "tests/support/hublodb.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "host/platform/environment.h"

namespace hublo::test {

Outcome Hublodb(Command command) {
  command.arguments.insert(command.arguments.begin(), host::ProgramFolder() / "hublodb");
  return Run(command);
}

void ExpectFailure(const Outcome& outcome, const std::string& complaint) {
  EXPECT_EQ(outcome.exitCode, 1) << complaint;
  EXPECT_THAT(outcome.err, testing::HasSubstr(complaint));
  EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
}

}  // namespace hublo::test
