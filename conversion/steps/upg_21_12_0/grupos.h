#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void ConverterSimplesNacional(TnDMConvBase& conv);
void ConverterOperacoesFiscais(TnDMConvBase& conv);
void ConverterPreAdmissao(TnDMConvBase& conv);
void ConverterCondicoesDeTrabalho(TnDMConvBase& conv);

}  // namespace hublo
