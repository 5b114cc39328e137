// Release 21.3.0: corrections to the ECF catalogue, a new key for vacation events, and a few fields.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "21.2.1.0", .grupos = {ConverterFiscal, ConverterFolha, ConverterAutomacao}};

}  // namespace hublo
