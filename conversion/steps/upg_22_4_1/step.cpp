// Release 22.4.1: wage agreements paid in instalments, new adjustment codes of Bahia, and end dates for several states.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "22.4.0.0", .grupos = {ConverterJobs, ConverterFiscal, ConverterFolha}};

}  // namespace hublo
