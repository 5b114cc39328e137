// Release 21.8.3: the chart-of-accounts option moves to the fiscal year, the layout job gains three imports, the table
// of eSocial messages is replaced, and several tables gain a field.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "21.8.2.0",
                 .grupos = {ConverterFolha, ConverterContabil, ConverterFiscal, ConverterContribuicoes,
                            ConverterAutomacao, ConverterESocial}};

}  // namespace hublo
