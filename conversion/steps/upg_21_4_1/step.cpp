// Release 21.4.1: wider job keys, adjustment codes of Goiás and Rio Grande do Sul, and the FGTS returns of the
// simplified eSocial layout.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "21.4.0.0", .grupos = {ConverterJobs, ConverterFiscal, ConverterESocial}};

}  // namespace hublo
