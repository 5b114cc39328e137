#include "conversion/shared/jobs.h"

#include "tests/support/database_test.h"

namespace hublo::test {
namespace {

constexpr TnTipoJob kJob{70, "Cotação"};
constexpr TnObjetoJobs kObjeto{2, "TnCotacao", "Buscar cotação"};

class JobCatalogue : public DatabaseTest {
 protected:
  void SetUp() override {
    OpenEmpty();
    CriarTabela(*conv, "JOBCADASTRO", {{"CODIGOJOB", ftInteger}, {"NOMEJOB", ftString, 20}}, "CODIGOJOB");
    CriarTabela(*conv, "JOBOBJETO",
                {{"CODIGOJOB", ftInteger},
                 {"CODIGOJOBOBJETO", ftInteger},
                 {"NOMECLASSE", ftString, 20},
                 {"DESCRICAOOBJETO", ftString, 20},
                 {"ORDEMEXECUCAO", ftInteger}},
                "CODIGOJOB, CODIGOJOBOBJETO");
  }
};

TEST_P(JobCatalogue, AStoredJobKeepsItsNameAndGainsTheObjectUntilItIsMerged) {
  Exec("INSERT INTO JOBCADASTRO VALUES (70, 'Antigo')");
  RegistrarJob(*conv, kJob, kObjeto);
  EXPECT_THAT(Select("SELECT * FROM JOBCADASTRO"), ElementsAre("70|Antigo"));
  EXPECT_THAT(Select("SELECT * FROM JOBOBJETO"), ElementsAre("70|2|TnCotacao|Buscar cotação|2"));

  MesclarJob(*conv, kJob, kObjeto);
  EXPECT_THAT(Select("SELECT NOMEJOB FROM JOBCADASTRO"), ElementsAre(OnFirebird() ? "Cotação" : "Antigo"));
}

TEST_P(JobCatalogue, AnObjectThatFailsTakesItsJobAlong) {
  EXPECT_THROW(RegistrarJob(*conv, kJob, {1, "TnUmNomeDeClasseLongoDemais", "x"}), Erro);
  EXPECT_THAT(Select("SELECT * FROM JOBCADASTRO"), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, JobCatalogue, RealServers(), ServerName());

}  // namespace
}  // namespace hublo::test
