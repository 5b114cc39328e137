#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterFiscal(TnDMConvBase& conv);
void RemoverOpcaoDeCommitAutomatico(TnDMConvBase& conv);
void ConverterCatalogosDeAcidente(TnDMConvBase& conv);
void ConverterSST(TnDMConvBase& conv);
void ConverterAntecipacaoDeFerias(TnDMConvBase& conv);
void ConverterESocial(TnDMConvBase& conv);

}  // namespace hublo
