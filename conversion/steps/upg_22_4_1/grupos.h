#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterJobs(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);
void ConverterFolha(TnDMConvBase& conv);

// Of the fiscal group, in a file of its own.
void CriarOperacoesFisAjustesBA(TnDMConvBase& conv);

}  // namespace hublo
