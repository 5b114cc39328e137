#include <cstdlib>

#include "tests/support/database_test.h"
#include "tests/support/recording.h"

namespace hublo::test {
namespace {

class Release21_4_0 : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("21.4.0"); }
  void Upgrade() { RunStep("21.4.0"); }
};

/// A setting that holds while this lives.
class ScopedSetting {
 public:
  ScopedSetting(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;
  ~ScopedSetting() { unsetenv(name_); }

 private:
  const char* name_;
};

TEST_P(Release21_4_0, TheCaptchaAddressMovesOnlyWhenBothAddressesAreSet) {
  constexpr const char* kOld = "http://captcha.example/user/login";
  constexpr const char* kNew = "https://captcha.example/";
  const auto addresses = [&] {
    return Select("SELECT URLQUEBRACAPTCHA FROM QUEBRACAPTCHA ORDER BY CODIGOQUEBRACAPTCHA");
  };
  Exec("INSERT INTO QUEBRACAPTCHA (CODIGOQUEBRACAPTCHA, ORIGEMQUEBRA, URLQUEBRACAPTCHA) VALUES (3, 0, 'own')");

  // The user is told why the address stays, as no later run comes back to it.
  const auto kept = testing::Contains(
      "Endereço do captcha mantido como está: HUBLODB_CAPTCHA_OLD_URL e HUBLODB_CAPTCHA_NEW_URL não estão ambos definidos");

  const ScopedSetting from("HUBLODB_CAPTCHA_OLD_URL", kOld);
  Upgrade();
  EXPECT_THAT(addresses(), ElementsAre(kOld, kOld, "own"));
  EXPECT_THAT(messages, kept);
  const ScopedSetting to("HUBLODB_CAPTCHA_NEW_URL", kNew);
  Upgrade();
  EXPECT_THAT(addresses(), ElementsAre(kNew, kOld, "own"));
  EXPECT_THAT(messages, Not(kept));
  EXPECT_THAT(messages, testing::Contains("Atualizando tabela QUEBRACAPTCHA.URLQUEBRACAPTCHA..."));
}

TEST_P(Release21_4_0, OnlyJobParametersOfTheOldLayoutAreDropped) {
  Exec("INSERT INTO JOBCONFIGURACAODETPARAM VALUES (3, 2, 1, 'Pasta', 'old')");
  Upgrade();
  Exec("INSERT INTO JOBPARAMETRO VALUES (1, 'Pasta')");
  Exec("INSERT INTO JOBCONFIGURACAODETPARAM VALUES (3, 2, 1, 1, 'new')");
  Upgrade();
  EXPECT_THAT(Select("SELECT VALOR FROM JOBCONFIGURACAODETPARAM"), ElementsAre("new"));
}

TEST_P(Release21_4_0, R2055TakesItsPlaceAmongTheReinfEvents) {
  Upgrade();
  EXPECT_THAT(
      Select("SELECT ORDEM, EVENTO FROM ESOCIALPRECED WHERE ESCRITURACAO = 2 AND ORDEM IN (6, 7, 8, 14) ORDER BY 1"),
      ElementsAre("6|R-2050", "7|R-2055", "8|R-2060", "14|R-9000"));
}

TEST(Recorded21_4_0, CompensationKeysAreWidenedOnlyOnSqlServerAndOnlyWhenAskedFor) {
  const std::tuple<TTipoCon, const char*, bool> cases[] = {
      {TTipoCon::SqlServer, "1", true}, {TTipoCon::SqlServer, "", false}, {TTipoCon::Oracle, "1", false}};
  for (const auto& [server, value, widened] : cases) {
    const ScopedSetting setting("HUBLODB_WIDEN_INSSCOMP", value);
    Recording recording(server);
    recording.UpgradeUntil("21.4.0");
    // The key as narrow as it was, under a primary key that has to step aside for that on SQL Server. No code is
    // too large for it, which the run on PostgreSQL, not having narrowed it, was never asked.
    recording.connection.answer = [](const std::string&) { return host::Rows{}; };
    recording.conv.DeletarPRIMARYKEY("INSSCOMP", "PKINSSCOMP");
    recording.conv.MudarTipoCampo("INSSCOMP", "CODIGOINSSCOMP", server == TTipoCon::SqlServer ? ftInteger : ftLargeint);
    recording.conv.CriarPRIMARYKEY("INSSCOMP", "CODIGOEMPRESA, CODIGOINSSCOMP");
    recording.connection.answer = nullptr;
    const Lines sent = recording.RunStep("21.4.0");
    EXPECT_EQ(testing::Value(sent, Contains(HasSubstr("INSSCOMP ALTER COLUMN CODIGOINSSCOMP BIGINT"))), widened);
    EXPECT_EQ(testing::Value(sent, Contains(HasSubstr("DROP CONSTRAINT \"PKINSSCOMP\""))), widened);
    for (const char* key :
         {"PKINSSCOMP", "PKINSSCOMPDET", "FKINSSCOMPESTAB", "FKINSSCOMPDETINSSCOMP", "FKINSSCOMPCRUZADA"}) {
      EXPECT_TRUE(recording.conv.CONSTRAINTSExiste(key)) << key;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Release21_4_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
