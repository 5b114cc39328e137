#include <algorithm>

#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Release21_6_2 : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("21.6.2"); }
  void Upgrade() { RunStep("21.6.2"); }
};

TEST_P(Release21_6_2, AccountNumbersBecomePlainDigits) {
  Exec("UPDATE FUNCCONTRATO SET NUMEROCONTA = 987654321098");
  Upgrade();
  EXPECT_THAT(Select("SELECT NUMEROCONTA, NUMCONTRHOLERIT FROM ESTABAGENCIA ORDER BY 1"),
              ElementsAre("123456789012|7002", "45871|NULL", "90210|8003"));
  EXPECT_THAT(Select("SELECT NUMEROCONTA FROM CHEQUE ORDER BY 1"), ElementsAre("123456789012", "45871"));
  EXPECT_THAT(Select("SELECT DISTINCT NUMEROCONTA FROM FUNCIONARIO"), ElementsAre("987654321098"));
  EXPECT_THAT(Schema("CHEQUE"), Contains("NUMEROCONTA VARCHAR(30) NOT NULL"));
}

// Each key comes down and up on its own, in this order, and says so.
TEST_P(Release21_6_2, TheKeysOverTheAccountNumberComeDownAndUpInTurn) {
  Upgrade();
  const auto first = std::ranges::find(messages, "Deletando FKCHEQUEESTABAGENCIA da Tabela CHEQUE...");
  const auto last = std::ranges::find(messages, "Criando FKCHEQUEESTABAGENCIA da Tabela CHEQUE...");
  ASSERT_LT(first, last);
  EXPECT_THAT(
      Lines(first, last + 1),
      ElementsAre("Deletando FKCHEQUEESTABAGENCIA da Tabela CHEQUE...", "Deletando PK da Tabela CHEQUE...",
                  "Mudando o Tipo do Campo NUMEROCONTA da Tabela CHEQUE...", "Deletando PK da Tabela ESTABAGENCIA...",
                  "Mudando o Tipo do Campo NUMEROCONTA da Tabela ESTABAGENCIA...",
                  "Criando PK da Tabela ESTABAGENCIA...", "Removendo View FUNCIONARIO...",
                  "Mudando o Tipo do Campo NUMEROCONTA da Tabela FUNCCONTRATO...", "Criando View FUNCIONARIO...",
                  "Mudando o Tipo do Campo NUMEROCONTA da Tabela REDUCAOCONTRATOTRABALHO...",
                  "Criando PK da Tabela CHEQUE...", "Criando FKCHEQUEESTABAGENCIA da Tabela CHEQUE..."));
  EXPECT_THAT(
      Schema("CHEQUE"),
      Contains("PKCHEQUE primary (CODIGOEMPRESA, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA, NUMEROCHEQUE, CODIGOESTAB)"));
  EXPECT_THAT(Schema("ESTABAGENCIA"),
              Contains("PKESTABAGENCIA primary (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA)"));
}

TEST_P(Release21_6_2, TheImportJobAndTheBalanceCheckDependOnWhatIsSetUp) {
  const auto state = [&] {
    return Select(
        "SELECT VALIDARSALDO, (SELECT COUNT(*) FROM JOBOBJETO WHERE CODIGOJOB = 3 AND CODIGOJOBOBJETO = 3)"
        " FROM CFGCONCILIACAOBANCARIA");
  };
  Exec("INSERT INTO CONFIGURACAOVAN (CODIGOVAN) VALUES (1)");
  for (const char* table :
       {"JOBCONFIGURACAODET", "JOBBUILD", "JOBCONFIGURACAO", "JOBAGENDA", "JOBOBJETO", "JOBCADASTRO"}) {
    Exec(SqlDelete(table, {{"CODIGOJOB", 3}}));
  }
  Upgrade();
  EXPECT_THAT(state(), ElementsAre("1|0"));

  Exec("DELETE FROM CONFIGURACAOVAN");
  Exec("INSERT INTO JOBCADASTRO (CODIGOJOB, NOMEJOB) VALUES (3, 'Importação')");
  Upgrade();
  EXPECT_THAT(state(), ElementsAre("0|1"));
}

INSTANTIATE_TEST_SUITE_P(, Release21_6_2, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
