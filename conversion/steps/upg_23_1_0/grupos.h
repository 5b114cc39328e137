#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterFiscal(TnDMConvBase& conv);
void ConverterESocial(TnDMConvBase& conv);
void ConverterAtividadesFederais(TnDMConvBase& conv);
void ReordenarEventosDoESocial(TnDMConvBase& conv);
void ConverterSped(TnDMConvBase& conv);
void ConverterIss(TnDMConvBase& conv);
void ConverterConfiguradores(TnDMConvBase& conv);

// The changes of the SPED group that are long tables.
void AtualizarOperacoesRS(TnDMConvBase& conv);
void InserirMotivosDeRestituicaoRS(TnDMConvBase& conv);

}  // namespace hublo
