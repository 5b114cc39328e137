#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterIcms(TnDMConvBase& conv);
void ConverterNfse(TnDMConvBase& conv);

// The changes of the ICMS group that concern Amazonas.
void RecriarConfiguracaoDaSubApuracaoAM(TnDMConvBase& conv);
void CriarTiposDeTabelaDosIncentivosAM(TnDMConvBase& conv);
void CorrigirDescricoesAM(TnDMConvBase& conv);

}  // namespace hublo
