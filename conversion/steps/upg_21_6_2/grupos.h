#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterSST(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);
void ConverterContasBancarias(TnDMConvBase& conv);
void ConverterPreAdmissao(TnDMConvBase& conv);
void ConverterConciliacao(TnDMConvBase& conv);

// A change of the fiscal group.
void CriarLayoutsDeNfse(TnDMConvBase& conv);

}  // namespace hublo
