#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterMonitorDeTransmissao(TnDMConvBase& conv);
void ConverterAutomacao(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);
void ConverterFolha(TnDMConvBase& conv);
void ConverterAmazonas(TnDMConvBase& conv);
void ConverterTextosDoOracle(TnDMConvBase& conv);

}  // namespace hublo
