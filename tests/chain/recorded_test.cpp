#include <regex>

#include "host/values/text.h"
#include "tests/support/database_test.h"
#include "tests/support/recording.h"

namespace hublo::test {
namespace {

/// In upper case, with every text literal emptied.
std::string WithoutTexts(const std::string& sql) {
  std::string code;
  bool quoted = false;
  for (const char c : sql) {
    if (c == '\'') quoted = !quoted;
    if (!quoted || c == '\'') code += c;
  }
  return host::ToUpper(code);
}

class RecordedChain : public testing::TestWithParam<TTipoCon> {};

TEST_P(RecordedChain, RunsToTheNewestReleaseInTheServersOwnSyntax) {
  const std::string neither = R"(\{|RDB\$|GEN_ID|::|\bLIMIT\b|\bSUBSTRING\([^,()]* FROM )";
  // Before 12.2 Oracle took names of 30 characters. One of the application's fields has 31.
  const std::string notOracle =
      R"(\b(TOP|NEXT VALUE|DATEADD|SUBSTRING|BIGINT)\b|(FROM|JOIN) +\w+ +AS |\b(?!PERCENTUALAPOSENTADORIAESPECIAL)\w{31})";
  const std::string notSqlServer =
      R"(\|\||\b(EXTRACT|NEXTVAL|DUAL|FETCH|CURRENT_DATE)\b|\bDATE '|(UPDATE|DELETE +FROM) +\w+ +(?!SET\b|WHERE\b)\w+ +(SET|WHERE) )";
  const std::regex foreign(neither + "|" + (GetParam() == TTipoCon::Oracle ? notOracle : notSqlServer));

  Recording recording(GetParam());
  recording.UpgradeUntil(BuiltChain().Plugins().front().release.Text());
  for (const auto& plugin : BuiltChain().Plugins()) {
    for (const std::string& sql : recording.RunStep(plugin.release.Text())) {
      const std::string code = WithoutTexts(sql);
      std::smatch found;
      EXPECT_FALSE(std::regex_search(code, found, foreign)) << found.str() << " in " << LeftStr(sql, 300);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, RecordedChain, testing::Values(TTipoCon::Oracle, TTipoCon::SqlServer), ServerName());

}  // namespace
}  // namespace hublo::test
