#pragma once

#include "conversion/contract/step.h"
#include "conversion/shared/anunciadas.h"

namespace hublo {

void ConverterCeipim(TnDMConvBase& conv);
void ConverterESocial(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);

// The change of the eSocial group that is a long table.
void CriarCodigosDeReceita(TnDMConvBase& conv);

}  // namespace hublo
