#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "conversion/contract/vocabulario.h"
#include "framework/operacao_fiscal.h"

// End dates of adjustment codes, which the states close and reopen from release to release.
namespace hublo {

/// One adjustment row of an operation, by its SEQ and type.
struct SeqETipo {
  int seq;
  int tipo;
};

/// Which of an operation's adjustment rows a change is for. Each part that is given narrows the choice; none given
/// means all of them.
struct LinhasDeAjuste {
  constexpr LinhasDeAjuste() = default;
  /// One row, by SEQ and type. Implicit, so that a row of a table reads as the row itself.
  constexpr LinhasDeAjuste(SeqETipo linha) : seq(linha.seq), tipo(linha.tipo) {}

  std::optional<int> seq;
  std::optional<int> tipo;
  /// CODIGOAJUSTE: an operation can hold rows of several codes.
  std::string_view codigo;
  /// SIGLAESTADO.
  std::string_view estado;
};

inline constexpr LinhasDeAjuste TodasAsLinhas;

/// The rows with this SEQ, whatever their type.
constexpr LinhasDeAjuste DaSequencia(int seq) {
  LinhasDeAjuste linhas;
  linhas.seq = seq;
  return linhas;
}

/// An adjustment row's SEQ, where a bare number would not say what it is.
struct Seq {
  int numero;
};

/// The rows of one adjustment code; of one state and SEQ too, where given.
constexpr LinhasDeAjuste DoCodigo(std::string_view codigo, std::string_view estado = {}, std::optional<Seq> seq = {}) {
  LinhasDeAjuste linhas;
  linhas.codigo = codigo;
  linhas.estado = estado;
  if (seq) linhas.seq = seq->numero;
  return linhas;
}

/// Applies a SET clause to the chosen adjustment rows of an operation, in the caller's transaction.
void AlterarLinhasDeAjuste(TnDMConvBase& conv, CodigoOperacao operacao, const LinhasDeAjuste& linhas,
                           std::string_view set);

struct FimDeAjuste {
  CodigoOperacao operacao;
  LinhasDeAjuste linhas;
  Data fim;
  /// What the progress message calls the code; without it, the operation.
  std::string_view rotulo = {};
};

/// Sets one end date, in the caller's transaction.
void AlterarDataFim(TnDMConvBase& conv, const FimDeAjuste& ajuste);

inline constexpr std::string_view kAlterandoDataFim = "Alterando data fim do código de ajuste %s";

/// The rows in their order, each announced, in the caller's transaction.
void AnunciarDatasFim(TnDMConvBase& conv, std::span<const FimDeAjuste> ajustes,
                      std::string_view mensagem = kAlterandoDataFim);

/// The same as a whole change, in a transaction of its own.
void AlterarDatasFim(TnDMConvBase& conv, std::span<const FimDeAjuste> ajustes,
                     std::string_view mensagem = kAlterandoDataFim);

}  // namespace hublo
