#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterIntegracao(TnDMConvBase& conv);
void ConverterEstruturaFiscal(TnDMConvBase& conv);
void ConverterESocial(TnDMConvBase& conv);
void ConverterAjustes(TnDMConvBase& conv);
void ConverterContabilizacaoEPortabilidade(TnDMConvBase& conv);
void ConverterRecuperacaoDeJobs(TnDMConvBase& conv);

// The end dates of Santa Catarina.
void EncerrarAjustesDeApuracaoSC(TnDMConvBase& conv);
void EncerrarAjustesDeDocumentoSC(TnDMConvBase& conv);
void ReabrirOperacoesSC(TnDMConvBase& conv);
void DatarLinhasSC(TnDMConvBase& conv);

// The end dates of Rio Grande do Sul.
void DatarOperacoesRS(TnDMConvBase& conv);
void DatarLinhasRS(TnDMConvBase& conv);

}  // namespace hublo
