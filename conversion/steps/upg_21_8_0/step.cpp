// Release 21.8.0: the data gathered at admission, the eSocial events S-2220 and S-2240, the default cost indicators,
// the ICMS adjustments of Mato Grosso do Sul, and suspended exigibility.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "21.7.2.0",
                 .grupos = {CriarIndices, ConverterAdmissao, ConverterESocial, ConverterFolha, ConverterAutomacao,
                            ConverterContabil, ConverterIcms, CriarExigibilidadeSuspensa}};

}  // namespace hublo
