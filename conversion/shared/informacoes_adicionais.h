#pragma once

#include <string_view>

#include "conversion/contract/vocabulario.h"

// The documents behind an adjustment of the ICMS assessment (SPED register E113). Each table of adjustments has a
// table of them.
namespace hublo {

/// The key of an adjustment, with which the key of its documents begins.
inline constexpr std::string_view kChaveDaOutraOperacao =
    "CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ";

/// The table alone, without its foreign keys. `tipoDoSeq` is that of the adjustments' SEQ.
void CriarTabelaDeInformacoesAdicionais(TnDMConvBase& conv, std::string_view tabela, TFieldType tipoDoSeq = ftSmallint);

/// Whether each key has a progress message of its own.
enum class Chaves { SemAnuncio, Anunciadas };

/// Creates the table and its foreign keys, which are named after it; `sufixoDoProduto` ends the name of the last.
void CriarInformacoesAdicionais(TnDMConvBase& conv, std::string_view tabela, std::string_view tabelaDosAjustes,
                                TnCONSTRAINTAction acaoDoAjuste, std::string_view sufixoDoProduto,
                                Chaves chaves = Chaves::SemAnuncio);

}  // namespace hublo
