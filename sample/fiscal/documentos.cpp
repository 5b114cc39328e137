/*
 * Creates the tables of incoming and outgoing fiscal documents, one sample note on each side, and
 * the tables that hang from them. CriarEntradas and CriarSaidas follow the same pattern: create
 * the note, insert it, attach its details, then create separate tables that carry the note's key
 * without declaring a foreign key. Shared field arrays keep the two sides alike. TABELACTBFIS must
 * already exist with tables 1 and 2 for company 1, because the cost centre rows refer to it.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

constexpr Campo kEntrada{"CHAVELCTOFISENT", ftFMTBcd, 10};
constexpr Campo kSaida{"CHAVELCTOFISSAI", ftFMTBcd, 10};
constexpr Campo kTipoImposto{"TIPOIMPOSTO", ftSmallint};

// Incoming and outgoing documents have these in common.
constexpr Campo kNota[] = {kEstab,     kPessoa,  kDataLctoFis, kNumeroNf,
                           kEspecieNf, kSerieNf, kSubserieNf,  {"COMPLHIST", ftString, 300}};
constexpr Campo kItem[] = {kEstab, kDataLctoFis, kProduto};
constexpr Campo kNotasReferidas[] = {{"CHAVELCTOFISENTREF", ftFMTBcd, 10}, {"CHAVELCTOFISSAIREF", ftFMTBcd, 10}};
// The rate belongs to the key because one note may repeat a CFOP and CST at different rates, as
// the outgoing note does with 5101, 0 at 7 and at 17.
constexpr Campo kChaveDoC191[] = {kCfop, {"CST", ftSmallint}, Percentual("ALIQIMPOSTO")};

void CriarEntradas(TnDMConvBase& conv) {
  constexpr Data kDia = 2021y / 1 / 12;

  const Tabela nota = NovaTabela(conv, "LCTOFISENT", {kEmpresa, kEntrada}, Campos({kNota}));
  // The values are company, note key, then the fields of kNota in order. Null stands for the
  // subseries, so that the history text lands in COMPLHIST.
  nota.Linhas({{1, 1, 1, 1, kDia, 4410, "NFE", "1", Null, "Compra de farinha"}});

  // Reads as company 1, note 1, sequence 1, then establishment 1, the date and product 4.
  // Establishment and date repeat those of the note.
  nota.Detalhe("LCTOFISENTPRODUTO", "FKLCTOFISENTPRODUTOENT", {kSeq}, Campos({kItem}), Cascade)
      .Linhas({{1, 1, 1, 1, kDia, 4}});
  nota.Detalhe("LCTOFISENTCFOP", "FKLCTOFISENTCFOPENT", {kCfop, kTipoImposto}, {kEstab, kDataLctoFis}, Cascade)
      .Linhas({{1, 1, 2101, 1, 1, kDia}});
  nota.Detalhe("LCTOFISENTSPEDC120", "FKLCTOFISENTSPEDC120ENT", {kSeq}, {{"NUMDOCIMP", ftString, 12}}, Cascade)
      .Linhas({{1, 1, 1, "2100012345"}});
  nota.Detalhe("LCTOFISENTSPEDC191", "FKLCTOFISENTSPEDC191ENT", Campos({kChaveDoC191}), {Dinheiro("VALORFCP")}, Cascade)
      .Linhas({{1, 1, 2101, 0, 12, 22.4}});
  // Without columns of its own, the table can only say whether a note has such a record, once per
  // note.
  nota.Detalhe("LCTOFISENTSPEDC500", "FKLCTOFISENTSPEDC500ENT", {}, {}, Cascade).Linhas({{1, 1}});

  // These two keys lack the usual prefix.
  nota.Detalhe("LCTOFISENTCCUSTOTABCTB", "LCTOFISENTCCTABCTBLCTOFISENT", {kTabelaCtbFis, kCentroCusto})
      .Refere("LCTOFISENTCCTABCTBTABCTBFIS", "CODIGOEMPRESA, CODIGOTABCTBFIS", "TABELACTBFIS")
      .Linhas({{1, 1, 1, 10}});

  // From here on the tables share the note's key columns but are not its details, so the database
  // does not check that the note exists.
  NovaTabela(conv, "LCTOFISENTCOMPL", {kEmpresa, kEntrada, kSeq});
  NovaTabela(conv, "LCTOFISENTSUBTRIBUT", {kEmpresa, kEntrada, kSeq});
  NovaTabela(conv, "LCTOFISENTSPEDC113", {kEmpresa, kEntrada, kSeq}, Campos({kNotasReferidas}));
  // Keyed by a number of its own, with the note as a plain column. On the outgoing side,
  // LCTOFISSAIRETIDO is a detail of the note instead.
  NovaTabela(conv, "LCTOFISENTRETIDO", {kEmpresa, {"CHAVELCTOFISENTRETIDO", ftFMTBcd, 10}}, {kEntrada})
      .Linhas({{1, 1, 1}});
  NovaTabela(conv, "DUPLICATAENT", {kEmpresa, kEntrada, kSeq},
             {kPessoa, {"NUMERODUPLICATAENT", ftInteger}, {"SERIEDUPLICATAENT", ftString, 4}});
}

void CriarSaidas(TnDMConvBase& conv) {
  constexpr Data kDia = 2021y / 1 / 20;

  // The outgoing note has one field more, CHAVENFESAI. It comes last, and the row below stops
  // before it.
  const Tabela nota =
      NovaTabela(conv, "LCTOFISSAI", {kEmpresa, kSaida}, Campos(kNota, {{"CHAVENFESAI", ftString, 44}}));
  nota.Linhas({{1, 1, 1, 2, kDia, 981, "NFE", "1", Null, "Venda de pães"}});

  nota.Detalhe("LCTOFISSAIPRODUTO", "FKLCTOFISSAIPRODUTOSAI", {kSeq}, Campos({kItem}), Cascade)
      .Linhas({{1, 1, 1, 1, kDia, 1}});
  nota.Detalhe("LCTOFISSAICFOP", "FKLCTOFISSAICFOPSAI", {kCfop, kTipoImposto}, {kEstab, kDataLctoFis}, Cascade)
      .Linhas({{1, 1, 5101, 1, 1, kDia}});
  nota.Detalhe("LCTOFISSAISPEDC191", "FKLCTOFISSAISPEDC191SAI", Campos({kChaveDoC191}), {Dinheiro("VALORFCP")}, Cascade)
      .Linhas({{1, 1, 5101, 0, 7, 3.1}, {1, 1, 5101, 0, 17, 5.75}});
  nota.Detalhe("LCTOFISSAISPEDC500", "FKLCTOFISSAISPEDC500SAI", {}, {}, Cascade).Linhas({{1, 1}});
  nota.Detalhe("LCTOFISSAIRETIDO", "FKLCTOFISSAIRETIDOSAI", {}, {}, Cascade).Linhas({{1, 1}});

  // These two keys lack the usual prefix.
  nota.Detalhe("LCTOFISSAICCUSTOTABCTB", "LCTOFISSAICCTABCTBLCTOFISSAI", {kTabelaCtbFis, kCentroCusto})
      .Refere("LCTOFISSAICCTABCTBTABCTBFIS", "CODIGOEMPRESA, CODIGOTABCTBFIS", "TABELACTBFIS")
      .Linhas({{1, 1, 2, 10}});

  NovaTabela(conv, "LCTOFISSAICOMPL", {kEmpresa, kSaida, kSeq});
  NovaTabela(conv, "LCTOFISSAISUBTRIBUT", {kEmpresa, kSaida, kSeq});
  NovaTabela(conv, "LCTOFISSAISPEDC113", {kEmpresa, kSaida, kSeq}, Campos({kNotasReferidas}));
  // Joins an outgoing note to an incoming one. The line number in the key is SEQEXPORT, which
  // leaves kSeq free to be a plain column beside kEntrada.
  NovaTabela(conv, "LCTOFISSAIEXPENT", {kEmpresa, kSaida, {"SEQEXPORT", ftSmallint}},
             {{"SEQSAI", ftSmallint}, kEntrada, kSeq});
  NovaTabela(conv, "DUPLICATASAI", {kEmpresa, kSaida, kSeq},
             {kEstab, {"NUMERODUPLICATASAI", ftInteger}, {"SERIEDUPLICATASAI", ftString, 4}});
}

}  // namespace

void CriarDocumentosFiscais(TnDMConvBase& conv) {
  CriarEntradas(conv);
  CriarSaidas(conv);
}

}  // namespace hublo::sample
