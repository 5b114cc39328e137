#include "tests/support/recovery.h"

#include "host/values/text.h"
#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

using Case = std::tuple<TTipoCon, std::string>;
class Recovery : public testing::TestWithParam<Case> {};

TEST_P(Recovery, EndsAsAnUndisturbedRun) {
  const auto& [server, release] = GetParam();
  const runner::Plugin& plugin = PluginOf(release);
  ExpectRecovery(*Database::Sample(server, plugin.anterior), plugin);
}

std::vector<std::string> Releases() {
  std::vector<std::string> releases;
  for (const auto& plugin : BuiltChain().Plugins()) releases.push_back(plugin.release.Text());
  return releases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
  const auto& [server, release] = info.param;
  return testing::PrintToString(server) + "_" + host::ReplaceAll(release, ".", "_");
}

INSTANTIATE_TEST_SUITE_P(, Recovery, testing::Combine(RealServers(), testing::ValuesIn(Releases())), CaseName);

}  // namespace
}  // namespace hublo::test
