// Release 21.9.1: the job under approval goes, one catalogue replaces the two of accident situations, and two layouts
// of the ISS declaration are added.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "21.9.0.0", .grupos = {ConverterAutomacao, ConverterFolha, ConverterIss, ConverterNfse}};

}  // namespace hublo
