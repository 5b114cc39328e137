// Release 21.5.0: work accidents and their catalogues, the PPP configuration, the events of vacation paid in
// advance, and dates of the simplified eSocial layout.

#include "grupos.h"

namespace hublo {

const Step kStep{.anterior = "21.4.1.0",
                 .grupos = {ConverterFiscal, RemoverOpcaoDeCommitAutomatico, ConverterCatalogosDeAcidente, ConverterSST,
                            ConverterAntecipacaoDeFerias, ConverterESocial}};

}  // namespace hublo
