#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterSST(TnDMConvBase& conv);
void ConverterFolha(TnDMConvBase& conv);
void ConverterJobs(TnDMConvBase& conv);

// Changes of the SST group that load a catalogue of the application.
void CriarProcedimentosDiagnosticos(TnDMConvBase& conv);
void CriarUnidadesDeDose(TnDMConvBase& conv);
void RecarregarFatoresDeRisco(TnDMConvBase& conv);
void CriarTreinamentos(TnDMConvBase& conv);

}  // namespace hublo
