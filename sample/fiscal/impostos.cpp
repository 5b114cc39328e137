/*
 * Creates the catalogue of taxes and the federal, state and municipal debits that use it. The
 * catalogue goes from currencies and groups to taxes, each identified by a code together with a
 * variation. Debits repeat that pair but declare no foreign key to it, so their codes have to be
 * kept in step with the catalogue by hand.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

void CriarCatalogo(TnDMConvBase& conv) {
  constexpr Campo kGrupo{"CODIGOGRUPOIMPOSTO", ftString, 10};
  constexpr Campo kMoeda{"CODIGOMOEDA", ftSmallint};

  // The taxes below all use currency 2. That link is a plain column, not a foreign key.
  NovaTabela(conv, "MOEDA", {kMoeda}, {{"NOMEMOEDA", ftString, 30}}).Linhas({{1, "UFIR"}, {2, "REAL"}});

  // Must be filled before the taxes, whose foreign key points here. The codes are text, such as
  // "2.01".
  NovaTabela(conv, "IMPOSTOGRUPO", {kGrupo}, {{"DESCRGRUPOIMPOSTO", ftString, 100}})
      .Linhas({{"1.01", "Federais"}, {"2.01", "ICMS - SC"}, {"3.01", "Municipais"}});

  // The codes 110 and 1303 are also those of taxes of other states, which will need a free variation.
  NovaTabela(conv, "IMPOSTO", {kImposto, kVariacaoImposto},
             {kGrupo,
              {"DESCRIMPOSTO", ftString, 150},
              kMoeda,
              {"PERIODOAPURACAO", ftSmallint},
              {"DESCRPROTOCOLO", ftString, 50},
              SimNao("DEDUCAOCARNE"),
              {"TIPOVENCIMENTO", ftSmallint},
              {"TIPODIAS", ftSmallint},
              SimNao("VENCIMENTOEMQUOTAS"),
              {"PERIODOAPURACAODCTF", ftSmallint},
              {"VCTOSABDOMFER", ftSmallint}})
      .Refere("FKIMPOSTOGRUPO", "CODIGOGRUPOIMPOSTO", "IMPOSTOGRUPO")
      .Linhas({{110, 0, "3.01", "ISS próprio", 2},
               {1303, 0, "2.01", "ICMS antecipado", 2},
               {1303, 2, "2.01", "ICMS antecipado, parcelado", 2},
               {1449, 0, "2.01", "ICMS normal", 2},
               {2089, 1, "1.01", "IRPJ lucro presumido", 2}});
}

void CriarDebitos(TnDMConvBase& conv) {
  // Common to the three debit tables, after a key of company and debit number.
  constexpr Campo kDebito[] = {kEstab, kImposto, kVariacaoImposto, {"DATAVENCIMENTO", ftDate}, Dinheiro("VALORDEBITO")};

  // The first row is company 2, debit 1, establishment 1, tax 2089 variation 1, the due date and
  // 8412.37, then form 0 and situation 1. The note text is left out.
  NovaTabela(
      conv, "DEBITOFEDERAL", {kEmpresa, {"CHAVEDEBITOFED", ftInteger}},
      Campos(kDebito, {{"FORMADEBITO", ftSmallint}, {"SITUACAODEBITO", ftSmallint}, {"OBSERVDEBITO", ftString, 200}}))
      .Linhas({{2, 1, 1, 2089, 1, 2021y / 1 / 29, 8412.37, 0, 1}, {2, 2, 1, 2089, 1, 2021y / 4 / 30, 7950, 1, 0}});
  NovaTabela(conv, "DEBITOESTADUAL", {kEmpresa, {"CHAVEDEBITOEST", ftInteger}}, Campos({kDebito}))
      .Linhas({{1, 1, 1, 1449, 0, 2021y / 2 / 10, 1275.8}});
  NovaTabela(conv, "DEBITOMUNICIPAL", {kEmpresa, {"CHAVEDEBITOMUN", ftInteger}}, Campos({kDebito}))
      .Linhas({{2, 1, 1, 110, 0, 2021y / 2 / 20, 3120}});

  // The view needs DEBITOFEDERAL to exist. PostgreSQL refuses to drop a column, or to change its
  // type, while a view uses it, so later changes to these three columns have to deal with the view
  // first.
  if (NoPostgreSQL()) {
    conv.CriarVisao("DEBITOFEDERALDARF", "SELECT CODIGOEMPRESA, CHAVEDEBITOFED, VALORDEBITO FROM DEBITOFEDERAL");
  }
}

}  // namespace

void CriarImpostos(TnDMConvBase& conv) {
  CriarCatalogo(conv);
  CriarDebitos(conv);
}

}  // namespace hublo::sample
