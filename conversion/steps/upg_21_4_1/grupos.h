#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterJobs(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);
void ConverterESocial(TnDMConvBase& conv);

// Changes of those groups that have files of their own.
void AmpliarChavesDosJobs(TnDMConvBase& conv);
void AlterarDatasFimDoRS(TnDMConvBase& conv);
void CriarOperacoesDaTabela52DoRS(TnDMConvBase& conv);
void SubordinarRetorno5013AoEstabelecimento(TnDMConvBase& conv);

}  // namespace hublo
