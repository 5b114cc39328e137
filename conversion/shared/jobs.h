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
void RegistrarObjetoDoJob(TnDMConvBase& conv, const TnTipoJob& job, const TnObjetoJobs& objeto);

/// Like RegistrarJob, but rows that exist take the new texts. Does nothing on PostgreSQL, which had no MERGE.
void MesclarJob(TnDMConvBase& conv, const TnTipoJob& job, const TnObjetoJobs& objeto);

std::string MontarInsertJobCadastro(const TnTipoJob& job);

}  // namespace hublo
