// Release 21.10.0: union wage agreements, a rebuilt event history, the partner history by company, DIFAL and ST rules
// with the interstate ICMS rates, deferred ICMS in the EFD, and repairs to keys.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "21.9.1.0",
                 .grupos = {ConverterFolha, ConverterDiversos, ConverterFiscal, ConverterEFD, ConverterChaves,
                            ConverterCalculoAutomatico, ConverterJobs}};

}  // namespace hublo
