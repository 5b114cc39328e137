#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Release21_4_1 : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("21.4.1"); }
  void Upgrade() { RunStep("21.4.1"); }
};

TEST_P(Release21_4_1, ASecondRunKeepsNewApiClientsAndTheOrderOfLayout74) {
  Upgrade();
  if (OnFirebird()) Exec("INSERT INTO CLIENTEAPITERCEIROS (CODIGOCLIENTE, CODIGOESCRIT) VALUES (9, 1)");
  Upgrade();
  EXPECT_EQ(Select("SELECT CODIGOCLIENTE FROM CLIENTEAPITERCEIROS ORDER BY 1"),
            OnFirebird() ? Lines{"9"} : Lines({"1", "2"}));
  EXPECT_THAT(Select("SELECT ORDEM, CODIGOCAMPO FROM CAMPOVERSAOISS WHERE CODIGOVERSAO = 74 ORDER BY 1"),
              ElementsAre("7|65", "8|2", "9|69", "10|71"));
}

TEST_P(Release21_4_1, JobsKeepTheirRowsAndAreStillNumbered) {
  Exec("INSERT INTO JOBPARAMETRO VALUES (7, 'Pasta')");
  Exec("INSERT INTO JOBCONFIGURACAODETPARAM VALUES (3, 2, 1, 7, 'x')");
  Upgrade();
  EXPECT_THAT(Select("SELECT CODIGOJOBCFG, CODIGOBUILDULTIMO, VALOR FROM JOBCONFIGURACAODET"
                     " JOIN JOBCONFIGURACAODETPARAM USING (CODIGOJOB, CODIGOJOBCFG, CODIGOJOBOBJETO)"),
              ElementsAre("2|2|x"));

  Exec("INSERT INTO JOBPARAMETRO (PARAMETRO) VALUES ('Novo')");
  EXPECT_THAT(Select("SELECT MAX(CODIGOJOBPARAMETRO) FROM JOBPARAMETRO"), ElementsAre("8"));
  // Beyond 32 bits, which the trigger must have learnt too.
  Exec(Format(OnFirebird() ? "SET GENERATOR GENJOBAGENDA TO %s" : "SELECT SETVAL('GENJOBAGENDA', %s)", "5000000000"));
  Exec("INSERT INTO JOBAGENDA (CODIGOJOB) VALUES (3)");
  EXPECT_THAT(Select("SELECT MAX(CODIGOJOBAGENDA) FROM JOBAGENDA"), ElementsAre("5000000001"));
}

TEST_P(Release21_4_1, RsAdjustmentsAreFoundByTheirCodeAndNewOnesAreLinkedToTheirAnnex) {
  Exec(SqlInsert("OPERACAOFISAJUSTE", {{"CODIGOOPERACAOFIS", 18997}, {"SEQ", 9}, {"CODIGOAJUSTE", "059999"}}));
  Upgrade();
  EXPECT_THAT(Select("SELECT CODIGOAJUSTE, DATAFINAL FROM OPERACAOFISAJUSTE"
                     " WHERE CODIGOOPERACAOFIS IN (18997, 39918) AND SEQ IN (1, 9) ORDER BY 1"),
              ElementsAre("020018|2100-12-31", "051007|2021-12-31", "059999|NULL"));
  EXPECT_THAT(
      Select("SELECT CODIGOOPERACAOFIS, CLASSIFOPERACAOFIS, CODIGOAJUSTE FROM ANEXORS"
             " JOIN ANEXORSOPERACAOFIS USING (TIPOANEXO, CODIGOANEXO) JOIN OPERACAOFIS USING (CODIGOOPERACAOFIS)"
             " JOIN OPERACAOFISAJUSTE USING (CODIGOOPERACAOFIS)"
             " WHERE CODIGOOPERACAOFIS IN (74683, 74689) AND DESCRANEXO = DESCROPERACAOFIS ORDER BY 1"),
      ElementsAre("74683|ANEXO 502 158|052158", "74689|ANEXO 502 151|052151"));
}

TEST_P(Release21_4_1, TheDetailsOfS5013HangOnEstablishmentOne) {
  const auto expectInEveryDetail = [&](const Lines& establishments) {
    for (const char* detail :
         {"DPSPERANTE", "INFODPSPERANTE", "DPSPERAPUR", "BASEPERANTE", "INFBPERANTE", "BASEPERAPUR"}) {
      EXPECT_EQ(Select(Format("SELECT SEQESTABLOT FROM ESOCIALRET5013%s", detail)), establishments) << detail;
    }
  };

  Upgrade();
  EXPECT_THAT(Select("SELECT SEQESTABLOT, TPINSC, NRINSC, CODLOTACAO FROM ESOCIALRET5013IDEESTABLOT"),
              ElementsAre("1|1|44444444000144|0"));
  expectInEveryDetail({"1"});
  Exec("DELETE FROM ESOCIALRET5013IDEESTABLOT");
  expectInEveryDetail({});
}

INSTANTIATE_TEST_SUITE_P(, Release21_4_1, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
