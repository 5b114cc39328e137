#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterIncentivosAM(TnDMConvBase& conv);
void ConverterCatalogoFiscal(TnDMConvBase& conv);
void ConverterInventarioEConciliacao(TnDMConvBase& conv);
void ConverterAutomacao(TnDMConvBase& conv);
void ConverterDecimaisDoPostgreSQL(TnDMConvBase& conv);

}  // namespace hublo
