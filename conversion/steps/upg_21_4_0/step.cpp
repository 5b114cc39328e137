// Release 21.4.0: FUNRURAL on incoming entries, accounting rules for Part B of the ECF, cross-compensation of INSS
// credits, and a catalogue of job parameters.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "21.3.3.0", .grupos = {ConverterFiscal, ConverterFolha, ConverterJobs}};

}  // namespace hublo
