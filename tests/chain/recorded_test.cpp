#include "tests/support/database_test.h"
#include "tests/support/recording.h"

namespace hublo::test {
namespace {

class RecordedChain : public testing::TestWithParam<TTipoCon> {};

TEST_P(RecordedChain, RunsToTheNewestReleaseWithNoEscapeLeft) {
  Recording recording(GetParam());
  recording.UpgradeUntil(BuiltChain().Plugins().front().release.Text());
  for (const auto& plugin : BuiltChain().Plugins()) {
    EXPECT_THAT(recording.RunStep(plugin.release.Text()), testing::Each(Not(testing::ContainsRegex("\\{[A-Z]+\\("))));
  }
}

INSTANTIATE_TEST_SUITE_P(, RecordedChain, testing::Values(TTipoCon::Oracle, TTipoCon::SqlServer), ServerName());

}  // namespace
}  // namespace hublo::test
