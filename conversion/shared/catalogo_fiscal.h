#pragma once

#include <initializer_list>
#include <string_view>

#include "conversion/contract/vocabulario.h"
#include "framework/operacao_fiscal.h"

// Runs of rows of the fiscal catalogue that one message announces. All in the caller's transaction.
namespace hublo {

/// Each row: code, description, group, where it is entered, classification.
void CriarOperacoesFis(TnDMConvBase& conv, std::string_view mensagem, std::initializer_list<OperacaoFis> operacoes);

/// Each row: operation, SEQ, type, first day, last day, code, state.
void CriarAjustesFis(TnDMConvBase& conv, std::string_view mensagem, std::initializer_list<OperacaoFisAjuste> ajustes);

/// The new end date of an adjustment row that is known by its SEQ alone.
struct FimDeSequencia {
  CodigoOperacao operacao;
  int seq;
  Data fim;
};

void AlterarFimDasSequencias(TnDMConvBase& conv, std::string_view mensagem, std::initializer_list<FimDeSequencia> fins);

void AlterarDescricaoDaOperacao(TnDMConvBase& conv, CodigoOperacao operacao, std::string_view descricao);

}  // namespace hublo
