#pragma once

#include <cstdint>
#include <string_view>

#include "framework/conv_base.h"

// The catalogue of fiscal operations. These run in the caller's transaction. Creating a row that exists keeps the
// stored row; changing or deleting one that is absent does nothing.
namespace hublo {

using CodigoOperacao = std::int64_t;

/// Where an operation can be entered: the columns LANCACFOP, LANCAOPECOMPL and LANCAOUTRAOPE.
enum Lancamento : unsigned { NaoLanca = 0, LancaCfop = 1, LancaOpeCompl = 2, LancaOutraOpe = 4 };

constexpr Lancamento operator|(Lancamento a, Lancamento b) {
  return static_cast<Lancamento>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

struct OperacaoFis {
  CodigoOperacao codigo;
  std::string_view descricao;
  int grupo;
  Lancamento lancamento;
  std::string_view classificacao = {};
};

struct OperacaoFisAjuste {
  CodigoOperacao operacao;
  int seq;
  int tipo;
  Data inicio;
  Data fim;
  std::string_view codigo;
  std::string_view estado;
};

/// An operation's line in one version of the ECF layout.
struct ECFOperacaoFis {
  Data competencia;
  std::string_view versaoValidador;
  CodigoOperacao operacao;
  std::string_view codigoLancamento;
  std::string_view tipo;
  std::string_view formula;
  std::string_view tipoLancamento;
};

void CriarOperacaoFis(TnDMConvBase& conv, const OperacaoFis& operacao);
void CriarOperacaoFisAjuste(TnDMConvBase& conv, const OperacaoFisAjuste& ajuste);
/// The operation's place in `layout` from `data` on.
void CriarOperacaoFisOrdem(TnDMConvBase& conv, CodigoOperacao operacao, Data data, std::string_view layout, int ordem);
void CriarECFOperacaoFis(TnDMConvBase& conv, const ECFOperacaoFis& linha);

/// Applies a SET clause to the operation's rows in `tabela`.
void AtualizarOperacaoFis(TnDMConvBase& conv, CodigoOperacao operacao, std::string_view tabela, std::string_view set);
/// The same, narrowed by a `filtro` that begins with "and".
void AtualizarOperacaoFisAjuste(TnDMConvBase& conv, CodigoOperacao operacao, std::string_view tabela,
                                std::string_view set, std::string_view filtro = {});

void ExcluirOperacaoFisAjuste(TnDMConvBase& conv, CodigoOperacao operacao, int seq, int tipo);
void ExcluirOperacaoFis(TnDMConvBase& conv, CodigoOperacao operacao);

}  // namespace hublo
