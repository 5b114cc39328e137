#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterDissidios(TnDMConvBase& conv);
void ConverterIcmsAM(TnDMConvBase& conv);
void ConverterIntegracao(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);
void ConverterPerformance(TnDMConvBase& conv);
void ConverterJobs(TnDMConvBase& conv);

// The changes of the fiscal group that are long tables.
void CriarOperacoesEAnexosRS(TnDMConvBase& conv);
void CorrigirDescricoesRS(TnDMConvBase& conv);
void CompletarAjustesDeDocumentoRS(TnDMConvBase& conv);
void DatarLinhasRS(TnDMConvBase& conv);
void DatarLinhasSC(TnDMConvBase& conv);
void AtualizarAjustesDeApuracaoRJ(TnDMConvBase& conv);
void CriarAjustesDeDocumentoRJ(TnDMConvBase& conv);

}  // namespace hublo
