#pragma once

#include "conversion/contract/vocabulario.h"
#include "framework/jobs.h"

// Registration in the job catalogue. A row that exists is left as it is, unless said otherwise.
namespace hublo {

using TipoJob = TnTipoExecucaoJobsHelperObjeto;

/// Whose description the opening message shows.
enum class Anunciar { Job, Objeto };

/// A job type with one object.
void RegistrarJob(TnDMConvBase& conv, const TnTipoJob& job, const TnObjetoJobs& objeto,
                  Anunciar anunciar = Anunciar::Job);

/// A further object of a job type that is registered.
void RegistrarObjetoDoJob(TnDMConvBase& conv, const TnTipoJob& job, const TnObjetoJobs& objeto,
                          Anunciar anunciar = Anunciar::Objeto);

/// Like RegistrarJob, but rows that exist take the new texts. Does nothing on PostgreSQL, which had no MERGE.
/// The opening message shows `assunto`, or else the job's description.
void MesclarJob(TnDMConvBase& conv, const TnTipoJob& job, const TnObjetoJobs& objeto, std::string_view assunto = {});

/// An object of a job, with the class that ran it until now.
struct ClasseAntiga {
  int objeto;
  std::string_view nome;
};

/// Whether the messages of a renaming name the new class.
enum class NasMensagens { SoATabela, TabelaEClasse };

/// Gives the objects `novaClasse`, in the catalogue and in those of their parameters that hold their old class.
void RenomearClasse(TnDMConvBase& conv, const TnTipoJob& job, std::initializer_list<ClasseAntiga> objetos,
                    std::string_view novaClasse, NasMensagens mensagens = NasMensagens::SoATabela);

std::string MontarInsertJobCadastro(const TnTipoJob& job);

}  // namespace hublo
