#include <algorithm>

#include "tests/support/database_test.h"
#include "tests/support/recording.h"

namespace hublo::test {
namespace {

using Release22_4_2 = DatabaseTest;

TEST_P(Release22_4_2, OnlyAConfigurationThatClosesThePeriodTransmits) {
  OpenBefore("22.4.2");
  RunStep("22.4.2");
  // Their events: with 1299, without it, and none.
  EXPECT_THAT(Select("SELECT TRANSDCTFWEB FROM CFGCALCAUTOCALCULO ORDER BY CODIGOCONFIG"), ElementsAre("1", "0", "0"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_4_2, RealServers(), ServerName());

TEST(JobConfigurationTrigger, NamesTheColumnsThatRemainOnSqlServer) {
  Recording recording(TTipoCon::SqlServer);
  recording.UpgradeUntil("22.4.1");
  for (const char* release : {"22.4.1", "22.4.2"}) {
    const auto sent = recording.RunStep(release);
    const auto trigger = std::ranges::find_if(
        sent, [](const std::string& sql) { return sql.starts_with("CREATE TRIGGER JOBCONFIGURACAOBI"); });
    ASSERT_NE(trigger, sent.end()) << release;
    for (const char* column : {"XMLCONFIGURACAO", "NOME", "LOGUSUARIO", "QTDERECUPERACAO", "DATAHORAPROXEXEC"}) {
      EXPECT_EQ(trigger->find(Format("[%s]", column)) != std::string::npos,
                recording.conv.TabelaCampoExiste("JOBCONFIGURACAO", column))
          << release << " " << column;
    }
  }
}

}  // namespace
}  // namespace hublo::test
