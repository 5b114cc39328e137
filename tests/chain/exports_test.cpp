/*
 * Inspects each built upg_ library with nm and readelf, comparing its exported names and its
 * load-time dependencies.
 */
#include "host/platform/environment.h"
#include "tests/support/database_test.h"
#include "tests/support/process.h"

namespace hublo::test {
namespace {

TEST(ConversionPlugins, ExportOnlyTheContractAndLinkNoOtherPlugin) {
  std::size_t seen = 0;
  for (const auto& file : host::FilesIn(runner::PluginFolder())) {
    if (!file.filename().string().starts_with("upg_")) continue;
    SCOPED_TRACE(file);
    ++seen;
    const auto symbols = RunOrThrow({{"nm", "--dynamic", "--defined-only", "--just-symbols", file}});
    // nm sorts by name, so one extra or missing export changes this text.
    EXPECT_EQ(symbols.out, "Anterior\nConverter\nCorrigirRelatorio\n");
    EXPECT_THAT(RunOrThrow({{"readelf", "--dynamic", file}}).out,
                Not(testing::ContainsRegex("NEEDED[^\n]*(upg_|Wardel)")));
  }
  // Without this count, a folder with no matching files would pass.
  EXPECT_EQ(seen, BuiltChain().Plugins().size());
}

}  // namespace
}  // namespace hublo::test
