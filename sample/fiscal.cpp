/*
 * Creates a small set of fiscal tables: operations with their adjustments, ordering and ECF
 * entries, then establishment, document model and NFS-e settings. Each table is made by
 * CriarTabela with a full column list and a key given as text, and Linhas then fills only the
 * columns it names. The one foreign key declared here runs from OPERACAOFISAJUSTE to OPERACAOFIS,
 * so the latter comes first.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

void CriarOperacoes(TnDMConvBase& conv) {
  CriarTabela(conv, "OPERACAOFIS",
              {{"CODIGOOPERACAOFIS", ftFMTBcd, 10},
               {"DESCROPERACAOFIS", ftString, 500},
               {"CODIGOGRUOPERACAOFIS", ftSmallint},
               {"LANCACFOP", ftFixedChar, 1},
               {"LANCAOPECOMPL", ftFixedChar, 1},
               {"LANCAOUTRAOPE", ftFixedChar, 1},
               {"CLASSIFOPERACAOFIS", ftString, 50}},
              "CODIGOOPERACAOFIS");
  // Only the code and description are given; the group, the flags and the classification get no
  // value.
  Linhas(conv, "OPERACAOFIS", "CODIGOOPERACAOFIS, DESCROPERACAOFIS",
         {{42902, "Outras adições"}, {43555, "Arrendamento mercantil"}, {45045, "Receita bruta sujeita a 38,4%"}});

  // One operation may have several adjustments, told apart by SEQ. The table starts empty.
  CriarTabela(conv, "OPERACAOFISAJUSTE",
              {{"CODIGOOPERACAOFIS", ftFMTBcd, 10},
               {"SEQ", ftSmallint},
               {"TIPOAJUSTE", ftSmallint},
               {"DATAINICIAL", ftDate},
               {"DATAFINAL", ftDate},
               {"CODIGOAJUSTE", ftString, 20},
               {"SIGLAESTADO", ftFixedChar, 2}},
              "CODIGOOPERACAOFIS, SEQ");
  // Both tables must exist by now, and an adjustment can only name an operation present in
  // OPERACAOFIS.
  conv.CriarCONSTRAINTS("OPERACAOFISAJUSTE", "FKOPERACAOFISAJUSTEOPERACAO", "CODIGOOPERACAOFIS", "OPERACAOFIS");

  CriarTabela(
      conv, "OPERACAOFISORDEM",
      {{"CODIGOOPERACAOFIS", ftFMTBcd, 10}, {"DATAINICIAL", ftDate}, {"LAYOUT", ftString, 50}, {"ORDEM", ftInteger}},
      "CODIGOOPERACAOFIS, DATAINICIAL, LAYOUT");

  CriarTabela(conv, "ECFOPERACAOFIS",
              {{"CODIGOOPERACAOFIS", ftFMTBcd, 10},
               {"COMPETENCIA", ftDate},
               {"VERSAOVALIDADOR", ftString, 30},
               {"CODIGOLANCAMENTO", ftString, 20},
               {"TIPO", ftString, 3},
               {"FORMULA", ftString, 1000},
               {"TIPOLANCAMENTO", ftString, 3}},
              "CODIGOOPERACAOFIS, COMPETENCIA, VERSAOVALIDADOR");
  // TIPO and TIPOLANCAMENTO are not named and get no value. Operation 45045 appears twice because
  // COMPETENCIA is part of the key: one row for 2014 and one for 2015. Only 42902 has a formula.
  // The three operations also exist in OPERACAOFIS, though no constraint demands it.
  Linhas(conv, "ECFOPERACAOFIS", "CODIGOOPERACAOFIS, COMPETENCIA, VERSAOVALIDADOR, CODIGOLANCAMENTO, FORMULA",
         {{42902, 2015y / 1 / 1, "ECFv0.08.008_Beta", "92", "M300(91)"},
          {43555, 2015y / 1 / 1, "ECFv0.08.008_Beta", "134", Null},
          {45045, 2014y / 1 / 1, "ECFv0.08.008_Beta", "8", Null},
          {45045, 2015y / 1 / 1, "ECFv0.08.008_Beta", "8", Null}});
}

void CriarConfiguracoes(TnDMConvBase& conv) {
  CriarTabela(conv, "CFGESTABFIS", {{"CODIGOEMPRESA", ftSmallint}, {"CODIGOESTAB", ftSmallint}},
              "CODIGOEMPRESA, CODIGOESTAB");
  // Company 1 has two establishments and company 2 has one.
  Linhas(conv, "CFGESTABFIS", "CODIGOEMPRESA, CODIGOESTAB", {{1, 1}, {1, 2}, {2, 1}});

  // The model code is text of two characters, so "55" is quoted in the row.
  CriarTabela(conv, "MODELODOCUMENTOSPED", {{"CODIGOMODELO", ftString, 2}, {"DESCRMODELO", ftString, 100}},
              "CODIGOMODELO");
  Linhas(conv, "MODELODOCUMENTOSPED", "CODIGOMODELO, DESCRMODELO", {{"55", "Nota Fiscal Eletrônica"}});

  CriarTabela(conv, "CFGNFSE", {{"CODIGOCFGNFSE", ftInteger}, {"DESCRICAO", ftString, 100}}, "CODIGOCFGNFSE");
  Linhas(conv, "CFGNFSE", "CODIGOCFGNFSE, DESCRICAO",
         {{1, "API de terceiros - Ambiente de Produção"}, {2, "API de terceiros - Ambiente de Homologação"}});
}

}  // namespace

void CriarFiscal(TnDMConvBase& conv) {
  CriarOperacoes(conv);
  CriarConfiguracoes(conv);
}

}  // namespace hublo::sample
