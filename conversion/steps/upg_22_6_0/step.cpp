// Release 22.6.0: the monitor that transmits eSocial events, two automation jobs, DCIP operations of Santa Catarina,
// health-plan expenses by month, more tables for Amazonas and, on Oracle, the end of fixed-length texts.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "22.5.1.0",
                 .grupos = {ConverterMonitorDeTransmissao, ConverterAutomacao, ConverterFiscal, ConverterFolha,
                            ConverterAmazonas, ConverterTextosDoOracle}};

}  // namespace hublo
