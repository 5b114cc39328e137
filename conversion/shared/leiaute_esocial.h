#pragma once

#include <cstdint>

#include "conversion/contract/vocabulario.h"

namespace hublo {

/// Whether the database is set to the simplified eSocial layout, as one that names no layout is taken to be.
inline bool LeiauteESocialSimplificado() {
  constexpr int kSimplificado = 7;
  const Variant versao = nDMSQLDataSet.PegarValorCampo("OPCAOSISTEMA", "VERSAOLEIAUTEESOCIAL");
  // The application reads the version into one byte.
  return static_cast<std::uint8_t>(VarToIntDef(versao, kSimplificado)) == kSimplificado;
}

}  // namespace hublo
