#include "tests/support/hublodb.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "host/platform/environment.h"

namespace hublo::test {

Outcome Hublodb(Command command) {
  command.arguments.insert(command.arguments.begin(), host::ProgramFolder() / "hublodb");
  return Run(command);
}

namespace {

void ExpectComplaint(const Outcome& outcome, const std::string& complaint, int exitCode) {
  EXPECT_EQ(outcome.exitCode, exitCode) << complaint;
  EXPECT_THAT(outcome.err, testing::HasSubstr(complaint));
  EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
}

}  // namespace

void ExpectFailure(const Outcome& outcome, const std::string& complaint) {
  ExpectComplaint(outcome, complaint, 1);
}

void ExpectUsageError(const Outcome& outcome, const std::string& complaint) {
  ExpectComplaint(outcome, complaint, 2);
}

}  // namespace hublo::test
