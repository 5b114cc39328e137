// Release 22.3.0: obsolete tables go, eSocial gains portability, the adjustment codes of Santa Catarina and Rio Grande
// do Sul get their end dates, and jobs learn to recover from a failed run.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "22.2.1.0",
                 .grupos = {ConverterIntegracao, ConverterEstruturaFiscal, ConverterESocial, ConverterAjustes,
                            ConverterContabilizacaoEPortabilidade, ConverterRecuperacaoDeJobs}};

}  // namespace hublo
