#pragma once

#include "conversion/shared/ajustes.h"

// Adjustment codes that more than one release closes.
namespace hublo {

/// Closes 25 adjustment rows. Release 22.4.1 reopens all but one of them, and 22.5.0 closes them again.
void AlterarDataFimAjustes(TnDMConvBase& conv);

/// The operations of the Federal District's Law 5.005 (register E115), in the order of their first adjustment codes,
/// DF000007 to DF000035.
inline constexpr CodigoOperacao kOperacoesDaLei5005[] = {104235, 104465, 104590, 104715, 104350, 104245, 104475, 104600,
                                                         104725, 104360, 104225, 104455, 104580, 104705, 104340, 104230,
                                                         104460, 104585, 104710, 104345, 104295, 104570, 104650, 104775,
                                                         104410, 104310, 104665, 104790, 104425};
/// The last day of those codes.
inline constexpr Data kFimDosCodigosDaLei5005 = 2021y / 6 / 30;

}  // namespace hublo
