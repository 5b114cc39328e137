// Release 22.4.2: DCTFWeb in the automatic calculation, two integration tables, adjustment codes of Minas Gerais, Santa
// Catarina and Espírito Santo, and the export operations of the Simples Nacional.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "22.4.1.0", .grupos = {ConverterFolha, ConverterFiscal, ConverterJobs}};

}  // namespace hublo
