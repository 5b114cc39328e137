#include "conversion/shared/jobs.h"
#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

class Release22_3_0 : public DatabaseTest {
 protected:
  void SetUp() override { OpenBefore("22.3.0"); }
  void Upgrade() { RunStep("22.3.0"); }
};

TEST_P(Release22_3_0, CompaniesOnTheSimplifiedLayoutGetTheEventsTheyLack) {
  const Variant event = nDMSQLDataSet.PegarValorCampo("EVENTO", "CODIGOEVENTO", "CODIGOESTRUT = '03.08.01'");
  const std::string rows =
      Sql("SELECT CODIGOEMPRESA, DATAINICIAL, STATUS FROM EVENTOEMP WHERE CODIGOEVENTO = %s ORDER BY 1", event);
  Exec(SqlDelete("EVENTOEMP", {{"CODIGOEVENTO", event}}));
  Exec(SqlInsert("EVENTOEMP",
                 {{"CODIGOEMPRESA", 2}, {"CODIGOEVENTO", event}, {"DATAINICIAL", 2020y / 2 / 1}, {"STATUS", 2}}));

  Exec("UPDATE OPCAOSISTEMA SET VERSAOLEIAUTEESOCIAL = 6");
  Upgrade();
  EXPECT_THAT(Select(rows), ElementsAre("2|2020-02-01|2"));

  // Company 1 has two configurations, and starts at the later one.
  Exec("UPDATE OPCAOSISTEMA SET VERSAOLEIAUTEESOCIAL = 7");
  Upgrade();
  EXPECT_THAT(Select(rows), ElementsAre("1|2019-01-01|1", "2|2020-02-01|2"));
}

TEST_P(Release22_3_0, ReplacesWhatItOwnsAndALaterEndDateOverwritesAnEarlierOne) {
  Exec("UPDATE LAYOUTARQCONTABILIZACAO SET NOMEARQ = 'editado'");
  Exec("INSERT INTO OPERACAOFISAJUSTE (CODIGOOPERACAOFIS, SEQ, TIPOAJUSTE) VALUES (15130, 9, 2)");
  RegistrarJob(*conv, TipoJob::EmHomologacao, {2, "TnArqDPImpDoctosFiscaisNFe", "Importação de NF-e"});
  Upgrade();

  EXPECT_THAT(
      Select("SELECT CODIGOLAYOUTCONTABILIZACAO, NOMEARQ, CHAR_LENGTH(LAYOUTCABECALHO), CHAR_LENGTH(LAYOUTTRAILLER),"
             " CHAR_LENGTH(LAYOUTTRAILLERGERENCIAL) FROM LAYOUTARQCONTABILIZACAO ORDER BY 1"),
      ElementsAre("-1|[NomeEmpresa][Compet][CodigoEmpresa]|442|854|886", "1|editado|NULL|NULL|NULL"));
  EXPECT_THAT(Select("SELECT NOMECLASSE FROM JOBOBJETO WHERE CODIGOJOB = 999 AND CODIGOJOBOBJETO = 2"),
              ElementsAre(TnOrvoProcedimentoArqDPImportacaoDocumentosFiscaisNFe.NomeClasse));
  EXPECT_THAT(Select("SELECT CODIGOOPERACAOFIS, SEQ, DATAFINAL FROM OPERACAOFISAJUSTE"
                     " WHERE CODIGOOPERACAOFIS IN (15130, 18009) ORDER BY 1, 2"),
              ElementsAre("15130|1|2100-12-31", "15130|9|2021-06-30", "18009|1|2021-03-31", "18009|2|2021-03-31",
                          "18009|3|2022-03-31"));
}

INSTANTIATE_TEST_SUITE_P(, Release22_3_0, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
