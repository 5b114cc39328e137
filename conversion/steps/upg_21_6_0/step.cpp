// Release 21.6.0: tables of the tax auditor and of SPED registers C180 to C186, layouts of payroll cost indicators,
// a new key for S-2206, and the acceptance of terms.

#include "grupos.h"

namespace hublo {

const Step kStep{
    .anterior = "21.5.1.0",
    .grupos = {ConverterJobs, ConverterFiscal, ConverterIndicadoresDeCusto, ConverterESocial, ConverterTermos}};

}  // namespace hublo
