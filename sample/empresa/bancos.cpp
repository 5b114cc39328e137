/*
 * Creates the banking sample in two steps: banks with branches, accounts and cheques, then bank
 * reconciliation. Where a foreign key is declared, the parent is filled first, so a bank comes
 * before its branch and an account before its cheque. Some tables are created without rows.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

void CriarContas(TnDMConvBase& conv) {
  const Tabela banco = NovaTabela(conv, "BANCO", {kBanco},
                                  {{"NOMEBANCO", ftString, 50},
                                   Dinheiro("VALORTRANSFELETRONICA"),
                                   {"CODIGOSTR", ftSmallint},
                                   {"PAGINAINTERNET", ftString, 100},
                                   {"NOMEBANCOCOMPL", ftString, 100}});
  // A row may stop early: bank 1 gives just a name, while bank 237 also gives 3000 for
  // VALORTRANSFELETRONICA, the third column. Moving that column would send the 3000 elsewhere.
  banco.Linhas({{1, "Banco da Praça"}, {237, "Banco da Serra", 3000}});

  banco.Detalhe("AGENCIA", "FKAGENCIABANCO", {kAgencia}, {{"CODIGOAGENCIABANC", ftInteger}})
      .Linhas({{1, 1203, 1}, {237, 348, 4}});

  NovaTabela(conv, "ESTABAGENCIA", {kEmpresa, kEstab, kBanco, kAgencia, kNumeroConta},
             {SimNao("POSSUICONVENIO"), {"NUMEROCONTRATO", ftString, 20}, {"NUMCONTRHOLERIT", ftString, 20}})
      .Linhas({{1, 1, 1, 1203, 45871, "1", "7001"},
               {1, 1, 237, 348, 123456789012, "1", "7002"},
               {2, 1, 237, 348, 90210, "0", "7003", "8003"}});

  // CHEQUE has the establishment last in its key, so the foreign key lists the columns in the
  // order of ESTABAGENCIA's key instead. The first cheque, {1, 1, 1203, 45871, 850001, 1}, thus
  // points to the account {1, 1, 1, 1203, 45871}.
  NovaTabela(conv, "CHEQUE", {kEmpresa, kBanco, kAgencia, kNumeroConta, {"NUMEROCHEQUE", ftInteger}, kEstab},
             {Dinheiro("VALORCHEQUE")})
      .Refere("FKCHEQUEESTABAGENCIA", "CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, NUMEROAGENCIA, NUMEROCONTA",
              "ESTABAGENCIA")
      .Linhas({{1, 1, 1203, 45871, 850001, 1, 1320.4}, {1, 237, 348, 123456789012, 12, 1, 560}});

  NovaTabela(conv, "BANCOCONTA", {kEmpresa, kSeq}, {kContaCtb});
  NovaTabela(conv, "CAIXACONTA", {{"CODIGOCAIXACONTA", ftSmallint}}, {kDescricao});
  NovaTabela(conv, "REMESSADET", {{"CODIGOREMESSA", ftInteger}, kSeq}, {{"IDPAGAMENTO", ftString, 20}});
  NovaTabela(conv, "FPRCBEXTRATO", {{"CODIGOEXTRATO", ftInteger}}, {{"DESCREXTRATO", ftString, 100}});
}

void CriarConciliacao(TnDMConvBase& conv) {
  NovaTabela(conv, "CFGCONCILIACAOBANCARIA", {kEmpresa}, {{"VALIDARSALDO", ftSmallint}}).Linhas({{1, 1}});
  NovaTabela(conv, "CONFIGURACAOVAN", {{"CODIGOVAN", ftSmallint}}, {kDescricao});

  // The detail row repeats the five key values of its entry and adds a sequence number.
  NovaTabela(conv, "CONCBANCLCTO", {kEmpresa, kEstab, kContaCtb, {"DATALCTOBANC", ftDate}, {"SEQLCTOBANC", ftInteger}},
             {Dinheiro("VALORLCTOBANC")})
      .Linhas({{1, 1, 11, 2021y / 1 / 15, 1, 1320.4}})
      .Detalhe("CONCBANCLCTOBANC", "FKCONCBANCLCTOBANC", {kSeq})
      .Linhas({{1, 1, 11, 2021y / 1 / 15, 1, 1}});
}

}  // namespace

void CriarBancos(TnDMConvBase& conv) {
  CriarContas(conv);
  CriarConciliacao(conv);
}

}  // namespace hublo::sample
