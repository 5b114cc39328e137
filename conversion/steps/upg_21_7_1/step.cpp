// Release 21.7.1: the catalogues of the simplified eSocial layout, the history of fixed events, a partner history
// without establishments, uni-professional amounts by municipality, and the import-configuration centre.

#include "grupos.h"

namespace hublo {

const Step kStep{
    .anterior = "21.7.0.0",
    .grupos = {ConverterESocial, ConverterFolha, ConverterContabil, ConverterUniprofissional, ConverterImportacao}};

}  // namespace hublo
