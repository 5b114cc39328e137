#include "conversion/steps/upg_21_8_3/mensagens.h"
#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Release21_8_3 : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("21.8.3"); }
  void Upgrade() { RunStep("21.8.3"); }
};

TEST_P(Release21_8_3, TheLatestChosenOptionsAreCarriedOver) {
  // Company 1 chose 1 in 2020 and 3 in 2021; company 2 kept the default.
  Exec(
      "UPDATE OPCAOSPEDCTBDET SET FORMAGERACAOPLANOCONTA = CASE WHEN DATAOPCAO < DATE '2021-01-01' THEN 1 ELSE 3 END WHERE CODIGOEMPRESA = 1");
  Upgrade();
  EXPECT_THAT(Select("SELECT CODIGOEMPRESA, FORMAGERACAOPLANOCONTA FROM CFGEMPRESACTB ORDER BY 1, DATAINICIALEXERC"),
              ElementsAre("1|2", "1|3", "2|2"));
  EXPECT_THAT(Select("SELECT CODIGOEMPRESA, RECEITAENQUADEXCLUSAOBC FROM EFDAJUSTEBASECALCCONTRIBAPUR ORDER BY 1"),
              ElementsAre("1|NULL", "2|2"));
  EXPECT_THAT(Select("SELECT COUNT(*) FROM MENSAGEMSISTEMAESOCIAL"), ElementsAre("862"));
}

// The sample holds the messages 3 and 9999.
TEST_P(Release21_8_3, MessagesAreReplacedButAStandInNeverReplacesAStoredText) {
  const auto table = [&] { return Select("SELECT * FROM MENSAGEMSISTEMAESOCIAL ORDER BY 1"); };
  const Lines before = table();
  for (const char* broken : {"0001|99|Texto\r\n0002|99\r\n", "0001|99|Texto\r\n0001|99|Outro\r\n", ""}) {
    EXPECT_THROW(SubstituirMensagens(*conv, broken), Erro) << broken;
    EXPECT_EQ(table(), before);
  }

  SubstituirMensagens(*conv,
                      "0003|12|0003 (descri\xE7\xE3o oficial n\xE3o inclu\xED"
                      "da)\r\n"
                      "0000|08|Caixa d'\xE1gua \x96 {0}|.\r\n");
  EXPECT_THAT(table(), ElementsAre("0|8|Caixa d'água – {0}", "3|12|Texto já gravado da mensagem 3"));

  SubstituirMensagens(*conv, "0003|12|Oficial");
  EXPECT_THAT(table(), ElementsAre("3|12|Oficial"));
}

INSTANTIATE_TEST_SUITE_P(, Release21_8_3, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
