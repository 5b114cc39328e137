// Release 21.3.2: the simplified eSocial layout in the catalogues and the returns, and job keys that the database
// numbers.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "21.3.1.0", .grupos = {ConverterESocial, ConverterJobs}};

}  // namespace hublo
