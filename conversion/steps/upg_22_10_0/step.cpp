// Release 22.10.0: the settings of the SUFRAMA declaration, wider keys for PIS/COFINS adjustments, new DCIP operations
// of Santa Catarina, and changes to the payroll and to eSocial's tables.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "22.9.1.0", .grupos = {ConverterSuframa, ConverterAjustes, ConverterFolha}};

}  // namespace hublo
