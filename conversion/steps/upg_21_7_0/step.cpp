// Release 21.7.0: several salaries on one date, workplace environments, new eSocial dates, the history of partners,
// and wider decimals.

#include "grupos.h"

namespace hublo {

const Step kStep{
    .anterior = "21.6.2.0",
    .grupos = {ConverterSalarios, ConverterSaudeESeguranca, ConverterAutomacao, ConverterContabil, ConverterEfd}};

}  // namespace hublo
