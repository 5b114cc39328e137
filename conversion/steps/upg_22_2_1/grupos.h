#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterFiscal(TnDMConvBase& conv);
void ConverterAdmissao(TnDMConvBase& conv);
void CriarLayoutDeContabilizacao(TnDMConvBase& conv);
void MigrarIncidenciasDeIRRF(TnDMConvBase& conv);

}  // namespace hublo
