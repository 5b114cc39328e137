// Release 23.1.0: the eSocial events S-3500 and S-5501 and a new order of all events; federal activities get a period
// of validity; operations and reasons for the tax substitution of several states; the municipal system SIGCORP.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "22.12.1.0",
                 .grupos = {ConverterFiscal, ConverterESocial, ConverterAtividadesFederais, ReordenarEventosDoESocial,
                            ConverterSped, ConverterIss, ConverterConfiguradores}};

}  // namespace hublo
