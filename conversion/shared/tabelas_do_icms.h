#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "conversion/contract/vocabulario.h"

// The tables of a state's ICMS assessment, which bear the state's abbreviation in their names and in those of their
// keys. The caller announces the table; `mensagem` announces each foreign key, as for CriarChavesEstrangeiras.
namespace hublo {

/// OPCAOICMS…: an establishment's options from a date on. `tipoDoApura` is the type of its yes/no field.
void CriarOpcoesDoIcms(TnDMConvBase& conv, std::string_view uf, TFieldType tipoDoApura,
                       std::initializer_list<Campo> ultimos, std::string_view mensagem);

/// TOTALICMS…: the value of each line.
void CriarTotaisDoIcms(TnDMConvBase& conv, std::string_view uf, std::string_view mensagem);

/// What the states' tables of special debits differ in.
struct DebitosEspeciais {
  int tamanhoDoTipoDeTabela = 10;
  bool porSubApuracao = false;
  std::optional<Campo> origem = {};
};

/// TOTALICMS…DEBESPECIAIS
void CriarDebitosEspeciais(TnDMConvBase& conv, std::string_view uf, const DebitosEspeciais& forma,
                           std::string_view mensagem);

/// OUTRAOPERACAOICMS…: adjustments entered outside any document.
void CriarOutrasOperacoes(TnDMConvBase& conv, std::string_view uf, std::string_view mensagem);
/// INFADICAPURACAOICMS…: the documents behind those adjustments.
void CriarDocumentosDasOutrasOperacoes(TnDMConvBase& conv, std::string_view uf, std::string_view mensagem);

/// The other form of these two: SEQ is an integer, and rows go with their parents.
void CriarOutrasOperacoesEmCascata(TnDMConvBase& conv, std::string_view uf, std::string_view mensagem);
void CriarDocumentosEmCascata(TnDMConvBase& conv, std::string_view uf, std::string_view mensagem);

/// GERADOAPURACAO, which marks what the assessment generated, gives way to ORIGEMDADO at `posicao`, which takes its
/// values (0 where it held none). `mensagem` announces the new field, as "Adicionando o campo %s na tabela %s".
void TrocarGeradoApuracaoPorOrigemDado(TnDMConvBase& conv, std::string_view tabela, std::string_view mensagem,
                                       Posicao posicao);

}  // namespace hublo
