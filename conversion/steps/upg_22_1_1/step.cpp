// Release 22.1.1: ISS rates with four decimals, the presumed credits of RS with their annexes, one pair of tables for
// the Kov integration, and a Simples Nacional queue by company.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "22.1.0.0",
                 .grupos = {ConverterESocial, ConverterFiscal, ConverterKov, ConverterSimplesNacional}};

}  // namespace hublo
