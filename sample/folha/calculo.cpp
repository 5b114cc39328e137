/*
 * Builds the payroll calculation sample: periods with the employees and events calculated in them,
 * recurring events, INSS compensations and a DIRF row. CriarCalculo runs the steps, and
 * CriarPeriodos passes its table handles down from period to employee to event. Several tables
 * refer to salaries, union agreements, establishments and the organisation chart, so those must be
 * filled before this runs; the compensation, for instance, needs chart entry "1.01" of company 1,
 * which CriarCadastrosDaFolha inserts.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

constexpr Campo kReferencia{"REFEREVENTO", ftFMTBcd, 16, 2};
constexpr Campo kValor = Dinheiro("VALOREVENTO");
constexpr Data kJaneiro = 2021y / 1 / 1;

void CriarPeriodos(TnDMConvBase& conv) {
  constexpr Campo kDataSalario{"DATASALARIO", ftDate};
  // Two lists of equal length, paired by position: DATASALARIO in the calculation points to
  // DATAINICIAL in FUNCSALARIO. Each calculation so names the exact salary row that it was based
  // on.
  constexpr std::string_view kSalario = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATASALARIO";
  constexpr std::string_view kChaveDoSalario = "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL";

  const Tabela periodo = NovaTabela(conv, "PERIODOCALCULO", {kEmpresa, kPeriodoCalculo}, {kTipoCalculo, kCompet, kSeq});
  // Values are company, period, calculation type, month and sequence. Period numbers restart in
  // each company, so January 2021 is period 2 in company 1 but period 1 in company 2.
  periodo.Linhas(
      {{1, 1, 2, 2020y / 7 / 1, 1}, {1, 2, 1, kJaneiro, 1}, {2, 1, 2, kJaneiro, 2}, {2, 2, 1, 2015y / 12 / 1, 1}});

  // The two employees of January were paid on different days.
  const Tabela calculo = periodo.Detalhe("FUNCPERCALCULO", "FKFUNCPERCALCULOPERIODO", {kContrato},
                                         {kDataSalario, {"DATAPGTOFOLHA", ftDate}, {"SEQCALCULO", ftInteger}});
  calculo.Refere("FKFUNCPERCALCULOFUNCSALARIO", kSalario, "FUNCSALARIO", kChaveDoSalario)
      .Linhas({{1, 1, 1, 2020y / 5 / 1, 2020y / 7 / 3, 1},
               {1, 2, 1, 2020y / 5 / 1, 2021y / 2 / 5, 2},
               {1, 2, 2, 2019y / 6 / 3, 2021y / 2 / 4, 2},
               {2, 1, 1, 2012y / 2 / 1, 2020y / 12 / 30, 2},
               {2, 2, 1, 2012y / 2 / 1, 2016y / 1 / 7, 1}});
  // The trigger exists only where NoPostgreSQL() is true, so nothing that runs on another database
  // can count on it.
  if (NoPostgreSQL()) calculo.Trigger("FUNCPERCALCULOBD", Before, OnDelete);

  // Both employees of January have event 1, a default event.
  calculo.Detalhe("CALCULOEVENTO", "FKCALCULOEVENTOFUNCPERCALCULO", {kEvento}, {kReferencia, kValor}, Cascade)
      .Linhas({{1, 1, 1, 1, 10, 783.33}, {1, 2, 1, 1, 30, 2350}, {1, 2, 1, 2, 8, 156.67}, {1, 2, 2, 1, 30, 1900}});

  // The empty key list means that this detail has just the key of the calculation, hence at most
  // one row for each. Contract 2 has no union; its two Nulls leave the reference to SINDNORMATIVO
  // without a target. DATASALARIO repeats the date of the calculation row.
  calculo
      .Detalhe("HISTCALCULOMENSAL", "FKHISTCALCULOMENSALCALCULO", {},
               {kDataSalario, kSindicato, {"DATASINDNORMATIVO", ftDate}}, Cascade)
      .Refere("FKHISTCALCULOMENSALFUNCSAL", kSalario, "FUNCSALARIO", kChaveDoSalario)
      .Refere("FKHISTCALCULOMENSALNORMATIVO", "CODIGOSIND, DATASINDNORMATIVO", "SINDNORMATIVO",
              "CODIGOSIND, DATAINICIAL")
      .Linhas({{1, 2, 1, 2020y / 5 / 1, 1, 2020y / 5 / 1}, {1, 2, 2, 2019y / 6 / 3, Null, Null}});
}

// Events that recur for one employee, for a whole company or by default, each with a table of the periods it entered.
void CriarEventosFixos(TnDMConvBase& conv) {
  // These column groups are joined by Campos, and their order fixes what each value in a row
  // means. The tables of definitions take kVigencia; the HIST tables drop it and have the
  // calculation period in their key instead.
  constexpr Campo kLancamento[] = {kEvento, kReferencia, kValor};
  constexpr Campo kVigencia[] = {{"COMPETINICIAL", ftDate}, {"COMPETFINAL", ftDate}};
  constexpr Campo kRateio[] = {kOutraEmpresa, kCentroCusto, kTipoAula};
  constexpr Campo kBeneficiario{"CODIGOBENEF", ftSmallint};

  // The row {1, 1, 1, 2, 8, 0, 2020y / 1 / 1, Null} is company, contract, sequence, event 2,
  // reference 8, value 0, first month and no last month. The second one ended in June 2020, so the
  // sample has both an open and a closed event.
  NovaTabela(conv, "EVENTOFIXO", {kEmpresa, kContrato, kSeq},
             Campos(Campos({kLancamento, kVigencia, kRateio}), {kBeneficiario}))
      .Linhas({{1, 1, 1, 2, 8, 0, 2020y / 1 / 1, Null}, {1, 2, 1, 2, 4, 0, 2020y / 1 / 1, 2020y / 6 / 1}});
  NovaTabela(conv, "HISTEVENTOFIXO", {kEmpresa, kPeriodoCalculo, kContrato, kSeq},
             Campos(Campos({kLancamento, kRateio}), {kBeneficiario, kOrigemDado}));

  NovaTabela(conv, "EVENTOEMPRESA", {kEmpresa, kSeq}, Campos({kLancamento, kVigencia, kRateio}))
      .Linhas({{1, 1, 5, 0, 1}});
  NovaTabela(conv, "HISTEVENTOEMPRESA", {kEmpresa, kSeq, kPeriodoCalculo}, Campos({kLancamento, kRateio}));

  // The key here is the event itself, with no company. That is why the reference and the value are
  // listed alone: kLancamento would bring kEvento in a second time.
  NovaTabela(conv, "EVENTOFIXOPADRAO", {kEvento}, Campos({Colunas{kReferencia, kValor}, kVigencia}))
      .Linhas({{1, 30, 0}});
  NovaTabela(conv, "HISTEVENTOFIXOPADRAO", {kEmpresa, kPeriodoCalculo, kEvento}, {kReferencia, kValor});
}

void CriarCompensacoesDoInss(TnDMConvBase& conv) {
  // The three references overlap: establishment, chart entry and outside company all share
  // CODIGOEMPRESA, so a compensation can't point into another company.
  NovaTabela(conv, "INSSCOMP", {kEmpresa, {"CODIGOINSSCOMP", ftLargeint}},
             {kEstab, kClassifOrgan, kOutraEmpresa, {"CODIGOTABCTBCORRECAO", ftSmallint}})
      .Refere("FKINSSCOMPESTAB", "CODIGOEMPRESA, CODIGOESTAB", "ESTAB")
      .Refere("FKINSSCOMPORGANOGRAMA", "CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN", "ORGANOGRAMA")
      .Refere("FKINSSCOMPOUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP", "OUTRAEMPEMP")
      .Linhas({{1, 1, 1, "1.01", 1, 1500}})
      .Detalhe("INSSCOMPDET", "FKINSSCOMPDETINSSCOMP",
               {{"ORDEM", ftSmallint}, {"COMPETCOMP", ftDate}, {"TIPOGPS", ftSmallint}},
               {Dinheiro("VALORCOMP"), Dinheiro("VALORCORRECAO")}, Cascade)
      .Linhas({{1, 1, 1, kJaneiro, 1, 220, 1.35}});
}

void CriarDirf(TnDMConvBase& conv) {
  NovaTabela(conv, "DIRFREG2DET", {kEmpresa, kContrato, kCompet}, {Dinheiro("RENDIMENTO")})
      .Linhas({{1, 1, 2020y / 12 / 1, 2350}});
}

}  // namespace

void CriarCalculo(TnDMConvBase& conv) {
  CriarPeriodos(conv);
  CriarEventosFixos(conv);
  CriarCompensacoesDoInss(conv);
  CriarDirf(conv);
}

}  // namespace hublo::sample
