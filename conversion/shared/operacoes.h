#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "conversion/shared/ajustes.h"

// The catalogue of fiscal operations, mostly for the adjustment codes that the states publish. A table lists what
// differs from one operation to the next, and a model says what they have in common. Unless said otherwise, everything
// here runs in the caller's transaction.
namespace hublo {

// The adjustment rows that an operation gets, by the SPED table or register its code is for.
inline constexpr SeqETipo kAjusteDaApuracao[] = {{1, 2}};           // table 5.1.1
inline constexpr SeqETipo kAjusteDaApuracaoST[] = {{1, 3}};         // table 5.1.1, tax substitution
inline constexpr SeqETipo kValorDeclaratorio[] = {{1, 7}};          // table 5.2
inline constexpr SeqETipo kAjusteDoDocumento[] = {{1, 1}, {2, 6}};  // table 5.3
inline constexpr SeqETipo kControleDeCredito[] = {{1, 5}};          // register 1200
inline constexpr SeqETipo kUsoDeCredito[] = {{1, 10}};              // register 1210

// Operation groups that steps add operations to, each named once.
inline constexpr int kGrupoSubstituicaoTributaria = 6;
inline constexpr int kGrupoIss = 8;
inline constexpr int kGrupoDcipSC = 16;
inline constexpr int kGrupoIcmsRS = 20;
inline constexpr int kGrupoIcms = 21;
inline constexpr int kGrupoSimplesNacional = 27;
inline constexpr int kGrupoAjustesSC = 41;
inline constexpr int kGrupoAjustesRN = 49;
inline constexpr int kGrupoAjustesMT = 58;
inline constexpr int kGrupoDocumentoRJ = 60;
inline constexpr int kGrupoAjustesBA = 61;
inline constexpr int kGrupoAjustesPE = 64;
inline constexpr int kGrupoAjustesGO = 69;
inline constexpr int kGrupoAjustesES = 73;
inline constexpr int kGrupoAjustesPR = 78;
inline constexpr int kGrupoIcmsAM = 1301;

struct ModeloDeOperacao {
  std::string_view estado;
  int grupo;
  Lancamento lancamento;
  /// Each of them takes the operation's adjustment code and dates.
  std::span<const SeqETipo> linhas;
  std::string_view classificacao = {};
};

struct OperacaoDeAjuste {
  CodigoOperacao codigo;
  std::string_view ajuste;
  Data inicio;
  std::string_view descricao;
  /// These two, where given, hold over the model's.
  std::string_view classificacao = {};
  std::optional<int> grupo = {};
  Data fim = kSemFim;
};

/// Filled with the state and the adjustment code.
inline constexpr std::string_view kCriandoOperacao = "Criando nova operação fiscal de ajustes ICMS %0:s%1:s...";
/// For a change that announces itself once.
inline constexpr std::string_view SemAnuncio{};

/// An operation group, unless its code exists. A group that belongs to no state is given none.
void CriarGrupoDeOperacoes(TnDMConvBase& conv, int grupo, std::string_view descricao, std::string_view estado = {});

/// Creates each operation and then its adjustment rows, showing `mensagem` for every adjustment row.
void CriarOperacoes(TnDMConvBase& conv, const ModeloDeOperacao& modelo, std::span<const OperacaoDeAjuste> operacoes,
                    std::string_view mensagem = kCriandoOperacao);
void CriarOperacoes(TnDMConvBase& conv, const ModeloDeOperacao& modelo,
                    std::initializer_list<OperacaoDeAjuste> operacoes, std::string_view mensagem = kCriandoOperacao);

/// One more adjustment row for each of these operations, which exist.
void AcrescentarAjustes(TnDMConvBase& conv, std::string_view estado, SeqETipo linha,
                        std::span<const OperacaoDeAjuste> operacoes, std::string_view mensagem = kCriandoOperacao);

/// An operation for a code of table 5.3, announced by its number and created in a transaction of its own.
void CriarAjusteDeDocumento(TnDMConvBase& conv, std::string_view estado, int grupo, const OperacaoDeAjuste& operacao);

// Runs of rows that follow no model, each run announced by one message.

/// Each row: code, description, group, where it is entered, classification.
void CriarOperacoesFis(TnDMConvBase& conv, std::string_view mensagem, std::initializer_list<OperacaoFis> operacoes);

/// Each row: operation, SEQ, type, first day, last day, code, state.
void CriarAjustesFis(TnDMConvBase& conv, std::string_view mensagem, std::initializer_list<OperacaoFisAjuste> ajustes);

/// New end dates, mostly of rows known by their SEQ alone, announced once.
void AlterarFimDasSequencias(TnDMConvBase& conv, std::string_view mensagem, std::initializer_list<FimDeAjuste> fins);

void AlterarDescricaoDaOperacao(TnDMConvBase& conv, CodigoOperacao operacao, std::string_view descricao);

struct TextoDeOperacao {
  CodigoOperacao operacao;
  std::string_view texto;
};

/// `mensagem` is shown for every operation, filled with its code.
void AlterarDescricoes(TnDMConvBase& conv, std::span<const TextoDeOperacao> descricoes,
                       std::string_view mensagem = SemAnuncio);
void AlterarClassificacoes(TnDMConvBase& conv, std::span<const TextoDeOperacao> classificacoes,
                           std::string_view mensagem = SemAnuncio);

}  // namespace hublo
