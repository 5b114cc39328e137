#include "tests/support/database_test.h"
#include "tests/support/recording.h"

namespace hublo::test {
namespace {

class Release21_3_2 : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("21.3.2"); }
  void Upgrade() { RunStep("21.3.2"); }
};

TEST_P(Release21_3_2, JobKeysAreNumberedPastEveryKeyInUse) {
  Upgrade();
  // The sample's greatest key is 4, so the first row brings the very key that was next.
  for (const Variant& key : std::initializer_list<Variant>{5, Null, 20, Null, 10, Null}) {
    Exec(SqlInsert("JOBAGENDA", {{"CODIGOJOB", 3}, {"CODIGOJOBAGENDA", key}}));
  }
  EXPECT_THAT(Select("SELECT CODIGOJOBAGENDA FROM JOBAGENDA WHERE CODIGOJOBAGENDA > 4 ORDER BY 1"),
              ElementsAre("5", "6", "10", "20", "21", "22"));
  Exec("INSERT INTO JOBCONFIGURACAO (CODIGOJOB, NOME) VALUES (3, 'Nova')");
  EXPECT_THAT(Select("SELECT CODIGOJOBCFG FROM JOBCONFIGURACAO WHERE NOME = 'Nova'"), ElementsAre("8"));
}

TEST_P(Release21_3_2, TheViewShowsEachContractOnceWithItsLatestRows) {
  Upgrade();
  EXPECT_THAT(
      Select("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DESCRSAL, CLASSIFORGAN, CODIGOCARGO, TMPRESID FROM FUNCIONARIO"
             " WHERE CODIGOEMPRESA < 3 AND CODIGOFUNCCONTR < 3 ORDER BY 1, 2"),
      ElementsAre("1|1|Mais comissão sobre encomendas|1.01|903|NULL", "1|2|NULL|1.02|909|NULL",
                  "2|1|NULL|1.01|901|NULL", "2|2|NULL|NULL|NULL|NULL"));
}

TEST(Recorded21_3_2, OracleAndSqlServerGetTriggersOfTheirOwn) {
  const std::pair<TTipoCon, const char*> cases[] = {
      {TTipoCon::Oracle, "SELECT GENJOBCONFIGURACAO.NEXTVAL INTO :NEW.CODIGOJOBCFG FROM DUAL;"},
      {TTipoCon::SqlServer,
       "[XMLCONFIGURACAO]) SELECT NEXT VALUE FOR GENJOBCONFIGURACAO, [CODIGOJOB], [CODIGOJOBAGENDA], [NOME],"},
  };
  for (const auto& [server, text] : cases) {
    Recording recording(server);
    recording.UpgradeUntil("21.3.2");
    EXPECT_THAT(recording.RunStep("21.3.2"), Contains(HasSubstr(text)));
  }
}

INSTANTIATE_TEST_SUITE_P(, Release21_3_2, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
