// Release 21.8.2: import settings by fiscal document, debits of assets, the documents behind ICMS adjustments, new
// adjustment codes of Rio de Janeiro, and the mapping of accounting histories.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "21.8.1.0",
                 .grupos = {ConverterAutomacao, ConverterFiscal, ConverterSimplesNacional, ConverterContabil}};

}  // namespace hublo
