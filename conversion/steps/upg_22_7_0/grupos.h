#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterFiscal(TnDMConvBase& conv);
void ConverterESocial(TnDMConvBase& conv);
void ConverterEstagios(TnDMConvBase& conv);
void ConverterDare(TnDMConvBase& conv);
void ConverterLgpd(TnDMConvBase& conv);

}  // namespace hublo
