#pragma once

#include <span>
#include <string_view>

#include "conversion/contract/vocabulario.h"
#include "framework/operacao_fiscal.h"

// The annexes in which Rio Grande do Sul lists its ICMS benefits. Everything here runs in the caller's transaction and
// keeps the rows that exist.
namespace hublo {

// Types of annex.
inline constexpr int kAnexoVA = 501;
inline constexpr int kAnexoVB = 502;

/// An item of an annex, and the fiscal operation under which it is entered.
struct AnexoRS {
  int tipo;
  int codigo;
  CodigoOperacao operacao;
  std::string_view descricao;
};

void InserirAnexoRS(TnDMConvBase& conv, int tipo, int codigo, std::string_view descricao);
void LigarAnexoRS(TnDMConvBase& conv, int tipo, int codigo, CodigoOperacao operacao);

/// The item's operation, which takes its description, and that operation's code in SPED table 5.2.
void CriarOperacaoDoAnexoRS(TnDMConvBase& conv, const AnexoRS& anexo);
void CriarAjusteDoAnexoRS(TnDMConvBase& conv, const AnexoRS& anexo, std::string_view ajuste, Data inicio, Data fim);

/// All the items, then all their links, each run announced with the SPED table that it serves, such as "5.2".
void CriarAnexosRS(TnDMConvBase& conv, std::span<const AnexoRS> anexos, std::string_view tabelaDoSped);

}  // namespace hublo
