// Release 21.9.0: a medical report lists its risk factors once, and its environments and positions move to tables of
// their own. Also more admission fields, the stages of an eSocial import, and small corrections.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "21.8.3.0",
                 .grupos = {ConverterCadastros, ConverterAdmissao, ConverterSaudeESeguranca, ConverterContabil,
                            ConverterFiscal, ConverterAutomacao, EncerrarAjuste}};

}  // namespace hublo
