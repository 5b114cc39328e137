// Release 21.12.1: two more EFD-Reinf events, the files of the Kov integration, the socket errors, the Simples Nacional
// queue, wage agreement 0, and a cleanup of the S-2240 data.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "21.12.0.0",
                 .grupos = {ConverterIntegracoes, ConverterAutomacao, ConverterFiscal, ConverterSimplesNacional,
                            ConverterDissidios, ConverterSaudeESeguranca}};

}  // namespace hublo
