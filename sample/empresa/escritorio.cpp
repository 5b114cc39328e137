/*
 * Creates the accounting office's own data: its service-tax rates, the invoices, and the
 * receivables with their payments. Clients 1 and 2 and the numbers 501 and 502 recur across the
 * tables and tie them together by value. Foreign keys exist only from a detail table to its
 * parent.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

// The accounting office that keeps the companies' books and bills them for it.
constexpr Campo kEscritorio{"CODIGOESCRIT", ftInteger};
constexpr Campo kCliente{"CODIGOCLIENTE", ftInteger};

void CriarFaturamento(TnDMConvBase& conv) {
  const Tabela escritorio = NovaTabela(conv, "ESCRITORIO", {kEscritorio}, {{"NOMEESCRIT", ftString, 100}});
  escritorio.Linhas({{1, "Contábil Partida Dobrada"}});

  // No key column is added, so an office has at most one configuration row.
  escritorio
      .Detalhe("CFGESCRITORIO", "FKCFGESCRITORIOESCRITORIO", {},
               {Percentual("ALIQISS"), Percentual("ALIQUOTAISSPADRAO")})
      .Linhas({{1, 2.5, 3}});

  NovaTabela(conv, "EXCECAOISS", {kEscritorio, kCliente}, {Percentual("ALIQISS")}).Linhas({{1, 2, 2.79}});

  // Note 501 carries the office's own rate of 2.5. Note 502 has 0 there and 2.79, the exception
  // stored for client 2, in ALIQISSRETIDO.
  NovaTabela(conv, "SERVICONOTA", {kEscritorio, {"NUMERONS", ftInteger}, kSeq},
             {Dinheiro("ALIQISS"), Dinheiro("ALIQISSRETIDO")})
      .Linhas({{1, 501, 1, 2.5, 0}, {1, 502, 1, 0, 2.79}});

  NovaTabela(conv, "CLIENTEAPITERCEIROS", {kCliente}, {{"IDENTIFICADOR", ftString, 50}})
      .Linhas({{1, "padaria"}, {2, "colegio"}});
}

void CriarContasAReceber(TnDMConvBase& conv) {
  // Each Detalhe hangs on the table filled just before it, so the key grows from office and
  // document to SEQCR and then CODIGOACERTO. The payment and its discount cover 580 + 20 = 600 of
  // the 900 on document 501; document 502 has no payment.
  NovaTabela(conv, "CONTARECEBER", {kEscritorio, {"NUMERODCTOCR", ftString, 20}},
             {kCliente,
              {"DATAVCTOCR", ftDate},
              Dinheiro("VALORCR"),
              {"STATUSCR", ftSmallint},
              {"CODIGOCAIXAPLANO", ftInteger},
              {"OBSERVCR", ftString, 200},
              kDataHoraLcto,
              kOrigemDado})
      .Linhas({{1, "501", 1, 2021y / 2 / 10, 900, 1}, {1, "502", 2, 2021y / 2 / 10, 2400, 0}})
      .Detalhe("CONTARECEBIDA", "FKCONTARECEBIDACONTARECEBER", {{"SEQCR", ftSmallint}},
               {Dinheiro("VALORRCTOCR"), Dinheiro("DESCONTORCTOCR"), Dinheiro("JURORCTOCR"), Dinheiro("MULTARCTOCR")})
      .Linhas({{1, "501", 1, 580, 20, 0, 0}})
      .Detalhe("FPRACERTOCXFINCR", "FKFPRACERTOCXFINCRRECEBIDA", {{"CODIGOACERTO", ftInteger}})
      .Linhas({{1, "501", 1, 1}});

  if (NoPostgreSQL()) {
    conv.CriarVisao("FPRCONTARECEBER", "SELECT CODIGOESCRIT, NUMERODCTOCR, VALORCR FROM CONTARECEBER");
    conv.CriarVisao("FPRCONTARECEBERBAIXA", "SELECT CODIGOESCRIT, NUMERODCTOCR, VALORRCTOCR FROM CONTARECEBIDA");
  }
}

}  // namespace

void CriarEscritorio(TnDMConvBase& conv) {
  CriarFaturamento(conv);
  CriarContasAReceber(conv);
}

}  // namespace hublo::sample
