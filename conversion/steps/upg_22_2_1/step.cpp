// Release 22.2.1: end dates of RS and SC adjustments, the e-Sfinge tables, the regimes among the mandatory admission
// data, accounting-export layout -1, and the IRRF incidences of the simplified eSocial layout.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "22.2.0.0",
                 .grupos = {ConverterFiscal, ConverterAdmissao, CriarLayoutDeContabilizacao, MigrarIncidenciasDeIRRF}};

}  // namespace hublo
