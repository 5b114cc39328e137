/*
 * Creates the eSocial settings and a set of sample transactions with their details.
 * ESOCIALTRANSACAO is the parent, keyed by company and transaction number; its handle goes to
 * CriarDadosPorCampo, which stores details as name and value texts, and to CriarDadosPorEvento,
 * which gives S-1299 and S-2206 tables of their own. Parent rows are inserted before either is
 * called, because the detail rows carry foreign keys to them. The numbers in the detail rows must
 * therefore match those in CriarTransacoes.
 */
#include <cstdint>

#include "sample/subjects.h"

namespace hublo::sample {
namespace {

// Too long for 32 bits and for a floating-point number.
constexpr std::int64_t kTransacaoLonga = 202102011030000017;

void CriarConfiguracoes(TnDMConvBase& conv) {
  // Rows are company, start date, environment and phase. Company 1 has two dated rows, phase 2
  // from July 2018 and phase 3 from January 2019, so a reader has to choose by date.
  NovaTabela(conv, "ESOCIALCFG", {kEmpresa, kDataInicial}, {{"TIPOAMBIENTE", ftSmallint}, {"FASEAMENTO", ftSmallint}})
      .Linhas({{1, 2018y / 7 / 1, 1, 2}, {1, 2019y / 1 / 1, 1, 3}, {2, 2018y / 1 / 1, 1, 1}});

  NovaTabela(conv, "FILPROCAMBIENTEDISTINTO", {kEmpresa, kSeq}, {kCompet}).Linhas({{1, 1, 2021y / 1 / 1}});

  // Plain indexes stand where their names promise foreign keys.
  for (const char* tabela : {"IMPPORTALESOCIALS1020", "IMPPORTALESOCIALS1040"}) {
    // Both tables consist of key columns alone, so the row is just company 1, sequence 1.
    NovaTabela(conv, tabela, {kEmpresa, kSeq}).Linhas({{1, 1}});
    // The name is built from the table's, for example FKIMPPORTALESOCIALS1020EMP.
    conv.CriarIndice(Format("FK%sEMP", tabela), tabela, Asc, "CODIGOEMPRESA");
  }
}

/// The events that have no table of their own keep their data as named texts.
void CriarDadosPorCampo(const Tabela& transacao) {
  // VALOR is a text column, so dates are kept as day/month/year text and not as Data values.
  constexpr std::string_view kJaneiro = "01/01/2021";

  // Each row starts with the parent's key: {1, 5, "CODIGOFUNCCONTR", "2"} is company 1,
  // transaction 5, field and value. The field name completes the key, so a transaction can hold a
  // field only once. Number 101 appears under both companies, which shows that the number alone
  // does not identify a transaction. In the R-9000 rows, "103" names the R-2010 transaction only
  // as text, with no foreign key behind it.
  transacao
      .Detalhe("ESOCIALDADOS", "FKESOCIALDADOSTRANSACAO", {{"CAMPO", ftString, 50}}, {{"VALOR", ftString, 250}},
               Cascade)
      .Linhas({
          // S-2210 and S-2240
          {1, 5, "CODIGOFUNCCONTR", "2"},
          {1, 6, "CODIGOFUNCCONTR", "1"},
          {1, 7, "CODIGOFUNCCONTR", "2"},
          // R-1000
          {1, 101, "CODIGOESTAB", "1"},
          {2, 101, "CODIGOESTAB", "1"},
          // R-1070, once complete and once with a type that is no number and a number that is too long
          {1, kTransacaoLonga, "CODIGOPROCESSOJUDADM", "1"},
          {1, kTransacaoLonga, "TIPOPROCESSO", "2"},
          {1, kTransacaoLonga, "NUMEROPROC", "00012345620204047200"},
          {1, kTransacaoLonga, "DATAINICIALVAL", kJaneiro},
          {1, kTransacaoLonga, "DATAFINALVAL", "31/12/2021"},
          {1, 102, "CODIGOPROCESSOJUDADM", "1"},
          {1, 102, "TIPOPROCESSO", "Judicial"},
          {1, 102, "NUMEROPROC", "0001234-56.2020.4.04.7200"},
          // R-2010, the second without its contractor
          {1, 103, "CODIGOESTAB", "1"},
          {1, 103, "COMPETENCIA", kJaneiro},
          {1, 103, "CODIGOOUTEMP", "1"},
          {1, 104, "CODIGOESTAB", "2"},
          {1, 104, "COMPETENCIA", kJaneiro},
          // R-2020
          {1, 105, "CODIGOESTAB", "1"},
          {1, 105, "COMPETENCIA", kJaneiro},
          {1, 105, "CODIGOOUTEMP", "1"},
          // R-2030
          {1, 106, "CODIGOESTAB", "1"},
          {1, 106, "COMPETENCIA", kJaneiro},
          {1, 106, "CODIGOOUTEMP", "1"},
          // R-2040
          {1, 107, "CODIGOESTAB", "1"},
          {1, 107, "COMPETENCIA", kJaneiro},
          // R-2050, the second without its establishment
          {1, 108, "CODIGOESTAB", "1"},
          {1, 108, "COMPETENCIA", kJaneiro},
          {1, 109, "COMPETENCIA", kJaneiro},
          // R-2055
          {1, 110, "CODIGOESTAB", "1"},
          {1, 110, "COMPETENCIA", kJaneiro},
          {1, 110, "CODIGOPESSOA", "3"},
          {1, 110, "INSCRFEDERAL", "333.333.333-33"},
          // R-2060, for no building site
          {1, 111, "CODIGOESTAB", "1"},
          {1, 111, "COMPETENCIA", kJaneiro},
          // R-2098 and R-2099
          {1, 112, "COMPETENCIA", kJaneiro},
          {1, 113, "COMPETENCIA", kJaneiro},
          {1, 113, "ENVIADOSOUTRAAPLICACAO", "R-2010;R-2020"},
          // R-9000
          {1, 114, "COMPET", kJaneiro},
          {1, 114, "CODIGOESOCIALTRANSACAO", "103"},
          {1, 114, "EVENTO", "R-2010"},
      });
}

void CriarDadosPorEvento(TnDMConvBase& conv, const Tabela& transacao) {
  // With no key column of its own, this table holds at most one row per transaction.
  transacao.Detalhe("ESOCIALDADOSS1299", "FKESOCIALDADOSS1299TRANSACAO", {}, {kCompet}, Cascade)
      .Linhas({{1, 2, 2021y / 1 / 1}});

  // Transaction 4 has no initial date, and it is also one of those stored as kInvalida.
  transacao.Detalhe("ESOCIALDADOSS2206", "FKESOCIALDADOSS2206TRANSACAO", {kContrato}, {kDataInicial}, Cascade)
      .Linhas({{1, 3, 1, 2020y / 5 / 1}, {1, 4, 2, Null}});
  // The primary key has the transaction number in second place, so it serves a search by contract
  // and date across transactions poorly; this index leaves that number out.
  conv.CriarIndice("IDXESOCIALDADOSS2206EMPFUDATA", "ESOCIALDADOSS2206", Asc,
                   "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL");
}

void CriarTransacoes(TnDMConvBase& conv) {
  constexpr Data kEnvio = 2021y / 2 / 5;
  // Four transactions get this status: 4, 7, 104 and 109. Transaction 102 stays kProcessada in
  // spite of its unusual texts.
  constexpr int kInvalida = 2;
  constexpr int kProcessada = 6;

  // The handle is kept because the trigger, the rows and all the detail tables hang from it.
  const Tabela transacao = NovaTabela(conv, "ESOCIALTRANSACAO", {kEmpresa, kTransacao},
                                      {kEventoESocial, {"DATA", ftDate}, {"STATUS", ftSmallint}});
  transacao.Trigger("ESOCIALTRANSACAOBD", Before, OnDelete)
      .Linhas({{1, 1, "S-1200", kEnvio, kProcessada},        {1, 2, "S-1299", kEnvio, kProcessada},
               {1, 3, "S-2206", 2020y / 5 / 6, kProcessada}, {1, 4, "S-2206", 2020y / 11 / 3, kInvalida},
               {1, 5, "S-2210", kEnvio, kProcessada},        {1, 6, "S-2240", kEnvio, kProcessada},
               {1, 7, "S-2240", kEnvio, kInvalida},          {1, 101, "R-1000", kEnvio, kProcessada},
               {2, 101, "R-1000", kEnvio, kProcessada},      {1, kTransacaoLonga, "R-1070", kEnvio, kProcessada},
               {1, 102, "R-1070", kEnvio, kProcessada},      {1, 103, "R-2010", kEnvio, kProcessada},
               {1, 104, "R-2010", kEnvio, kInvalida},        {1, 105, "R-2020", kEnvio, kProcessada},
               {1, 106, "R-2030", kEnvio, kProcessada},      {1, 107, "R-2040", kEnvio, kProcessada},
               {1, 108, "R-2050", kEnvio, kProcessada},      {1, 109, "R-2050", kEnvio, kInvalida},
               {1, 110, "R-2055", kEnvio, kProcessada},      {1, 111, "R-2060", kEnvio, kProcessada},
               {1, 112, "R-2098", kEnvio, kProcessada},      {1, 113, "R-2099", kEnvio, kProcessada},
               {1, 114, "R-9000", kEnvio, kProcessada}});

  // Must follow the insertion above: a detail row whose transaction is not there yet would break
  // its foreign key.
  CriarDadosPorCampo(transacao);
  CriarDadosPorEvento(conv, transacao);
}

}  // namespace

void CriarTransacoesDoESocial(TnDMConvBase& conv) {
  CriarConfiguracoes(conv);
  CriarTransacoes(conv);
}

}  // namespace hublo::sample
