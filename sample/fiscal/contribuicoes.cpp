/*
 * Creates the tables for the federal contributions: dated options, adjustments with their
 * breakdown, and totals. Nearly all rows belong to company 2, the one with EFD options. The
 * amounts agree across tables, in that breakdowns add up to their adjustment and establishment
 * totals repeat the company's, so a change to one value needs the same change in its counterpart.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

constexpr Data kFimDoMes = 2021y / 1 / 31;

void CriarOpcoes(TnDMConvBase& conv) {
  // The date is part of the key, so one establishment can change its option over time: 1 in 2018,
  // then 2 in 2020.
  NovaTabela(conv, "OPCAOEFD", {kEmpresa, kEstab, {"DATAEFD", ftDate}}, {{"RECEITAENQUADEXCLUSAOBC", ftSmallint}})
      .Linhas({{2, 1, 2018y / 1 / 1, 1}, {2, 1, 2020y / 1 / 1, 2}});

  NovaTabela(conv, "OPCAOCONTPATRONAL", {kEmpresa, {"DATAOPCAO", ftDate}}).Linhas({{2, 2020y / 1 / 1}});
}

void CriarAjustes(TnDMConvBase& conv) {
  constexpr Campo kValor = Dinheiro("VALORAJUSTE");

  // Company 1 has no EFD options.
  NovaTabela(conv, "EFDAJUSTEBASECALCCONTRIBAPUR", {kEmpresa, kEstab, kSeq}, {kDataLctoFis, kValor})
      .Linhas({{1, 1, 1, kFimDoMes, 90}, {2, 1, 1, kFimDoMes, 1500}});

  // Sequence 32767 is the largest a signed 16-bit integer can hold, so no higher number can follow
  // it in a smallint column.
  NovaTabela(conv, "EFDAJUSTEPISCOFINS", {kEmpresa, kEstab, kSeq}, {kValor})
      .Linhas({{2, 1, 1, 300}, {2, 1, 32767, 45.5}});

  // The parent's SEQ is called SEQAJUSTE here because the table has a SEQ of its own, so the
  // foreign key pairs the columns by hand. The values add up to the adjustment: 100 + 200 = 300,
  // and 45.5 alone.
  NovaTabela(conv, "EFDAJUSTEPISCOFINSDET", {kEmpresa, kEstab, {"SEQAJUSTE", ftSmallint}, kSeq}, {kValor})
      .Refere("FKEFDAJDETEFDAJUSTE", "CODIGOEMPRESA, CODIGOESTAB, SEQAJUSTE", "EFDAJUSTEPISCOFINS",
              "CODIGOEMPRESA, CODIGOESTAB, SEQ")
      .Linhas({{2, 1, 1, 1, 100}, {2, 1, 1, 2, 200}, {2, 1, 32767, 1, 45.5}});

  NovaTabela(conv, "EFDF100DEMAISDOC", {kEmpresa, kEstab, kSeq}, {kDataLctoFis});
}

// Every total is kept by company and again by establishment.
void CriarTotais(TnDMConvBase& conv) {
  constexpr Campo kData{"DATATOTAL", ftDate};
  constexpr Campo kQuantidade{"QUANTBC", ftFMTBcd, 14, 2};

  for (const char* tabela : {"TOTALEFD", "EFDSALDORETIDO"}) {
    NovaTabela(conv, tabela, {kEmpresa, kData});
  }
  for (const char* tabela : {"TOTALEFDESTAB", "EFDSALDORETIDOESTAB"}) {
    NovaTabela(conv, tabela, {kEmpresa, kEstab, kData});
  }
  for (const char* tabela : {"TOTALEFDCREDDET", "TOTALEFDDEBITO"}) {
    NovaTabela(conv, tabela, {kEmpresa, kData, kSeq}, {kQuantidade}).Linhas({{2, kFimDoMes, 1, 1250.75}});
  }
  // Same quantity as in the company tables above, since establishment 1 is the only one of company
  // 2 with a total.
  for (const char* tabela : {"TOTALEFDCREDDETESTAB", "TOTALEFDDEBITOESTAB"}) {
    NovaTabela(conv, tabela, {kEmpresa, kEstab, kData, kSeq}, {kQuantidade}).Linhas({{2, 1, kFimDoMes, 1, 1250.75}});
  }
}

}  // namespace

void CriarContribuicoes(TnDMConvBase& conv) {
  CriarOpcoes(conv);
  CriarAjustes(conv);
  CriarTotais(conv);
}

}  // namespace hublo::sample
