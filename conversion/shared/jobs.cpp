#include "conversion/shared/jobs.h"

namespace hublo {
namespace {

constexpr std::string_view kInsertJob = "INSERT INTO JOBCADASTRO (CODIGOJOB, NOMEJOB) VALUES (%s, %s)";
constexpr std::string_view kInsertObjeto =
    "INSERT INTO JOBOBJETO (CODIGOJOB, CODIGOJOBOBJETO, NOMECLASSE, DESCRICAOOBJETO, ORDEMEXECUCAO) VALUES (%s, %s, %s, %s, %s)";

// The COUNT gives MERGE its one source row on every server, even over an empty table.
constexpr std::string_view kMergeJob =
    " MERGE INTO JOBCADASTRO JC USING  (SELECT COUNT(CODIGOJOB) AS CODIGOJOB FROM JOBCADASTRO) JC2"
    " ON (JC.CODIGOJOB = %0:s)"
    " WHEN MATCHED THEN  UPDATE  SET JC.NOMEJOB = %1:s"
    " WHEN NOT MATCHED THEN  INSERT (CODIGOJOB, NOMEJOB)  VALUES (%0:s , %1:s)";
constexpr std::string_view kMergeObjeto =
    " MERGE INTO JOBOBJETO JO USING "
    " (SELECT COUNT(CODIGOJOB) AS CODIGOJOB, COUNT(CODIGOJOBOBJETO) AS CODIGOJOBOBJETO   FROM JOBOBJETO) JO2"
    " ON (JO.CODIGOJOB =%0:s AND JO.CODIGOJOBOBJETO = %1:s)"
    " WHEN MATCHED THEN  UPDATE SET JO.NOMECLASSE = %2:s, JO.DESCRICAOOBJETO = %3:s, JO.ORDEMEXECUCAO = %4:s "
    " WHEN NOT MATCHED THEN   INSERT (CODIGOJOB, CODIGOJOBOBJETO, NOMECLASSE, DESCRICAOOBJETO, ORDEMEXECUCAO) "
    " VALUES (%0:s, %1:s, %2:s, %3:s, %4:s)";

void Anuncio(TnDMConvBase& conv, std::string_view descricao) {
  conv.IncProgresso(Format("Inserindo registros de Jobs para %s... ", descricao));
}

void GravarJob(TnDMConvBase& conv, std::string_view sql) {
  conv.IncProgresso("Inserindo registros na tabela JOBCADASTRO... ");
  conv.ExecutarSQL(sql, {neKeyViolation});
}

// Objects run in the order of their codes.
void GravarObjeto(TnDMConvBase& conv, std::string_view formato, const TnTipoJob& job, const TnObjetoJobs& objeto) {
  conv.IncProgresso("Inserindo registros na tabela JOBOBJETO... ");
  conv.ExecutarSQL(Sql(formato, job.AsInteger, objeto.AsInteger, objeto.NomeClasse, objeto.Descricao, objeto.AsInteger),
                   {neKeyViolation});
}

}  // namespace

std::string MontarInsertJobCadastro(const TnTipoJob& job) {
  return Sql(kInsertJob, job.AsInteger, job.Descricao);
}

void RegistrarJob(TnDMConvBase& conv, const TnTipoJob& job, const TnObjetoJobs& objeto, Anunciar anunciar) {
  conv.Reconectar();
  Anuncio(conv, anunciar == Anunciar::Job ? job.Descricao : objeto.Descricao);
  EmTransacao(conv, [&] {
    GravarJob(conv, MontarInsertJobCadastro(job));
    GravarObjeto(conv, kInsertObjeto, job, objeto);
  });
}

void RegistrarObjetoDoJob(TnDMConvBase& conv, const TnTipoJob& job, const TnObjetoJobs& objeto, Anunciar anunciar) {
  conv.Reconectar();
  Anuncio(conv, anunciar == Anunciar::Job ? job.Descricao : objeto.Descricao);
  EmTransacao(conv, [&] { GravarObjeto(conv, kInsertObjeto, job, objeto); });
}

void RenomearClasse(TnDMConvBase& conv, const TnTipoJob& job, std::initializer_list<ClasseAntiga> objetos,
                    std::string_view novaClasse, NasMensagens mensagens) {
  const std::string classe = mensagens == NasMensagens::TabelaEClasse ? Format(" - %s", novaClasse) : "";
  conv.Reconectar();
  conv.IncProgresso("Atualizando registros de Jobs... ");
  EmTransacao(conv, [&] {
    conv.IncProgresso(Format("Atualizando tabela JOBOBJETO%s... ", classe));
    for (const ClasseAntiga& antiga : objetos) {
      conv.ExecutarSQL(SqlUpdate("JOBOBJETO", {{"NOMECLASSE", novaClasse}},
                                 {{"CODIGOJOB", job.AsInteger}, {"CODIGOJOBOBJETO", antiga.objeto}}),
                       {neKeyViolation});
    }
    conv.IncProgresso(Format("Atualizando tabela JOBCONFIGURACAODETPARAM%s... ", classe));
    for (const ClasseAntiga& antiga : objetos) {
      conv.ExecutarSQL(
          SqlUpdate("JOBCONFIGURACAODETPARAM", {{"VALOR", novaClasse}},
                    {{"CODIGOJOB", job.AsInteger}, {"CODIGOJOBOBJETO", antiga.objeto}, {"VALOR", antiga.nome}}),
          {neKeyViolation});
    }
  });
}

void MesclarJob(TnDMConvBase& conv, const TnTipoJob& job, const TnObjetoJobs& objeto, std::string_view assunto) {
  conv.Reconectar();
  if (PegarTipoCon() == TTipoCon::PostgreSQL) return;
  Anuncio(conv, assunto.empty() ? job.Descricao : assunto);
  EmTransacao(conv, [&] {
    GravarJob(conv, Sql(kMergeJob, job.AsInteger, job.Descricao));
    GravarObjeto(conv, kMergeObjeto, job, objeto);
  });
}

}  // namespace hublo
