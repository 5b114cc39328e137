#pragma once

#include <string_view>

#include "conversion/contract/vocabulario.h"

// Union 0 and its wage agreement 0 stand for "no agreement", so that a key to an agreement can be mandatory.
// Both run in the caller's transaction and keep a row that exists.
namespace hublo {

void InserirSindicatoZero(TnDMConvBase& conv, std::string_view nome = "SINDICATO  - TRATAMENTO INTERNO DO SISTEMA");
void InserirDissidioZero(TnDMConvBase& conv);

/// A whole change: both rows, and then the field and key through which every union norm points to agreement 0.
void LigarNormasAoDissidioZero(TnDMConvBase& conv);

}  // namespace hublo
