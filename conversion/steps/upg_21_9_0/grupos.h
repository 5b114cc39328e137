#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterCadastros(TnDMConvBase& conv);
void ConverterAdmissao(TnDMConvBase& conv);
void ConverterSaudeESeguranca(TnDMConvBase& conv);
void ConverterContabil(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);
void ConverterAutomacao(TnDMConvBase& conv);
void EncerrarAjuste(TnDMConvBase& conv);

// The changes to the medical reports, which have files of their own.
void CriarAmbientesDoLaudo(TnDMConvBase& conv);
void CopiarAmbientesDoLaudo(TnDMConvBase& conv);
void CriarFuncionariosDoLaudo(TnDMConvBase& conv);
void RefazerChavesDoLaudo(TnDMConvBase& conv);
void LigarAtividadesAoAmbiente(TnDMConvBase& conv);

/// Whether a report row still names its environment and its position.
bool LaudoTemFormaAntiga(TnDMConvBase& conv);

}  // namespace hublo
