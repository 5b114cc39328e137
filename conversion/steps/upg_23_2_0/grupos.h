#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterRegimeEspecialMG(TnDMConvBase& conv);
void CriarOperacoesEstaduais(TnDMConvBase& conv);
void ConverterCatalogos(TnDMConvBase& conv);
void RecriarTriggersDaEcf(TnDMConvBase& conv);
void ConverterBloqueioDoESocial(TnDMConvBase& conv);
void ConverterImportacaoDeXml(TnDMConvBase& conv);
void RecriarChavesDosBeneficios(TnDMConvBase& conv);

}  // namespace hublo
