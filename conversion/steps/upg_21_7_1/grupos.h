#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterESocial(TnDMConvBase& conv);
void ConverterFolha(TnDMConvBase& conv);
void ConverterContabil(TnDMConvBase& conv);
void ConverterUniprofissional(TnDMConvBase& conv);
void ConverterImportacao(TnDMConvBase& conv);

// Changes that have a file of their own.
void CriarIntegracaoFinanceira(TnDMConvBase& conv);
void InserirHistoricoDeEventosFixos(TnDMConvBase& conv);

}  // namespace hublo
