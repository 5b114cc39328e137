#pragma once

#include "conversion/contract/step.h"

namespace hublo {

inline constexpr std::string_view kCriandoCampo = "Criando campo %s na tabela %s...";

void ConverterCeipim(TnDMConvBase& conv);
void ConverterESocial(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);

// The change of the eSocial group that is a long table.
void CriarCodigosDeReceita(TnDMConvBase& conv);

}  // namespace hublo
