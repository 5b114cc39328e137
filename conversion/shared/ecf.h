#pragma once

#include <string_view>

#include "framework/operacao_fiscal.h"

// The operations that stand for lines of the ECF, in the layout in force. All in the caller's transaction.
namespace hublo {

inline constexpr std::string_view kLeiauteDaEcf = "ECFv0.08.008_Beta";
inline constexpr Data kInicioDoLeiauteDaEcf = 2015y / 1 / 1;

// What a line does to the taxable profit.
inline constexpr std::string_view kAdicao = "A";
inline constexpr std::string_view kExclusao = "E";

/// `registro` is the line's register, such as "M300".
inline void CriarOperacaoDaEcf(TnDMConvBase& conv, CodigoOperacao operacao, std::string_view registro,
                               std::string_view descricao) {
  constexpr int kGrupoEcf = 71;
  CriarOperacaoFis(conv, {operacao, descricao, kGrupoEcf, LancaOutraOpe, registro});
}

inline void OrdenarNaEcf(TnDMConvBase& conv, CodigoOperacao operacao, int ordem) {
  CriarOperacaoFisOrdem(conv, operacao, kInicioDoLeiauteDaEcf, kLeiauteDaEcf, ordem);
}

/// A line whose value is entered, and so has no formula.
inline void CriarLancamentoDaEcf(TnDMConvBase& conv, CodigoOperacao operacao, std::string_view codigo,
                                 std::string_view tipoLancamento) {
  CriarECFOperacaoFis(conv, {kInicioDoLeiauteDaEcf, kLeiauteDaEcf, operacao, codigo, "E", "", tipoLancamento});
}

}  // namespace hublo
