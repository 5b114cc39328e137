#pragma once

#include <string_view>

#include "conversion/contract/vocabulario.h"

// Layout -1 of the accounting export: accounting by another company, with cost centres.
namespace hublo {

/// Lists separated by "|", an item for each column of the exported file.
struct TextosDoLayout {
  std::string_view cabecalho;
  std::string_view detalhe;
  std::string_view gerencial;
};

/// What becomes of a layout -1 that is already stored.
enum class LayoutExistente { Manter, Substituir };

/// A whole change, in one transaction.
void GravarLayoutContabilizacaoMenosUm(TnDMConvBase& conv, const TextosDoLayout& textos, LayoutExistente existente);

}  // namespace hublo
