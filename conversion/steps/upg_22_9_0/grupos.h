#pragma once

#include "conversion/contract/step.h"

namespace hublo {

inline constexpr std::string_view kCriandoChave = "Criando chave estrangeira %s...";

void RecalcularLimitesDasFerias(TnDMConvBase& conv);
void ConverterFiscal(TnDMConvBase& conv);
void ConverterEstruturaFiscal(TnDMConvBase& conv);

// The changes of the fiscal group that are long tables.
void CriarQuadrosDaDime(TnDMConvBase& conv);
void AplicarAtosDiat47E48(TnDMConvBase& conv);

}  // namespace hublo
