#pragma once

#include "conversion/contract/step.h"

namespace hublo {

void CriarIndices(TnDMConvBase& conv);
void ConverterAdmissao(TnDMConvBase& conv);
void ConverterESocial(TnDMConvBase& conv);
void ConverterFolha(TnDMConvBase& conv);
void ConverterAutomacao(TnDMConvBase& conv);
void ConverterContabil(TnDMConvBase& conv);
void ConverterIcms(TnDMConvBase& conv);
void CriarExigibilidadeSuspensa(TnDMConvBase& conv);

// A change that has a file of its own.
void PopularIndicadores(TnDMConvBase& conv);

}  // namespace hublo
