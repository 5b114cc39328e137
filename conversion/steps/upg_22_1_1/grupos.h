#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterESocial(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);
void ConverterKov(TnDMConvBase& conv);
void ConverterSimplesNacional(TnDMConvBase& conv);

}  // namespace hublo
