// Release 22.4.0: wage agreements enter the keys of union norms and get a key of their own within a company; Amazonas
// gets its ICMS statement; adjustment codes of Rio Grande do Sul, Santa Catarina and Rio de Janeiro.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "22.3.1.0",
                 .grupos = {ConverterDissidios, ConverterIcmsAM, ConverterIntegracao, ConverterFiscal,
                            ConverterPerformance, ConverterJobs}};

}  // namespace hublo
