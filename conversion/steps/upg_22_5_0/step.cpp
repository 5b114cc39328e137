// Release 22.5.0: tax incentives and sub-assessments of Amazonas, the Federal District's new E115 codes, the routines
// of the automation product and, on PostgreSQL, the types of the decimal columns.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "22.4.2.0",
                 .grupos = {ConverterIncentivosAM, ConverterCatalogoFiscal, ConverterInventarioEConciliacao,
                            ConverterAutomacao, ConverterDecimaisDoPostgreSQL}};

}  // namespace hublo
