/*
 * Builds sample vacation data as a chain of tables in which a child's key is its parent's key plus
 * its own columns: period, then receipt, then event. Parent rows go in before child rows, because
 * every child row repeats the key of an existing parent. A last table stands outside the chain and
 * points back at the events through a reference of six columns.
 */
#include "sample/subjects.h"

namespace hublo::sample {

void CriarFerias(TnDMConvBase& conv) {
  constexpr Campo kInicioDasFerias{"DATAINICIALFERIAS", ftDate};
  constexpr Campo kRecibo{"SEQRECIBOFERIAS", ftSmallint};

  // Situation 1 is an open period. One of those that are partly paid has no end.
  const Tabela periodo = NovaTabela(conv, "PERIODOAQUIS", {kEmpresa, kContrato, kDataInicial},
                                    {kDataFinal,
                                     {"SITPERIODO", ftSmallint},
                                     {"DIASJAPAGOS", ftFMTBcd, 5, 2},
                                     {"DIASABONO", ftSmallint},
                                     {"DIASSERVMILIT", ftSmallint},
                                     {"DATALIMPGTO", ftDate}});
  // One period ends the day before the next begins: 2019-03-01 to 2020-02-29, a leap day, then on
  // from 2020-03-01.
  periodo.Linhas({{1, 1, 2019y / 3 / 1, 2020y / 2 / 29, 1, 20, 0, 0, 2021y / 1 / 30},
                  {1, 1, 2020y / 3 / 1, 2021y / 2 / 28, 1, 0, 0, 0, 2022y / 1 / 30},
                  {1, 2, 2019y / 6 / 3, Null, 1, 10, 0, 0, Null},
                  {2, 1, 2019y / 2 / 1, 2020y / 1 / 31, 2, 30, 0, 0, 2021y / 1 / 2}});

  // A receipt row opens with its period's three key values, so {1, 1, 2019-03-01, 2020-07-06, 1}
  // is receipt 1 of the vacation that starts on 2020-07-06.
  const Tabela recibo = periodo.Detalhe("RECIBOFERIAS", "FKRECIBOFERIASPERIODOAQUIS", {kInicioDasFerias, kRecibo});
  recibo.Linhas({{1, 1, 2019y / 3 / 1, 2020y / 7 / 6, 1}, {2, 1, 2019y / 2 / 1, 2021y / 1 / 4, 1}});
  if (NoPostgreSQL()) recibo.Trigger("RECIBOFERIASBD", Before, OnDelete);

  // Event rows need the full receipt key plus the event code, six values in all.
  recibo.Detalhe("FERIASEVENTO", "FKFERIASEVENTORECIBOFERIAS", {kEvento}, {}, Cascade)
      .Linhas({{1, 1, 2019y / 3 / 1, 2020y / 7 / 6, 1, 1}, {2, 1, 2019y / 2 / 1, 2021y / 1 / 4, 1, 1}});

  // Lesson type 0 stands for none. The calculation that company 2's row belongs to no longer has its event.
  NovaTabela(conv, "FERIASEVDCTO",
             {kEmpresa, kPeriodoCalculo, kContrato, kDataInicial, kInicioDasFerias, kRecibo, kEvento, kSeq, kTipoAula},
             {{"COMPLEMENTAR", ftSmallint}})
      .Refere("FKFERIASEVDCTOFERIASEVENTO",
              "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO",
              "FERIASEVENTO")
      .Linhas({{1, 1, 1, 2019y / 3 / 1, 2020y / 7 / 6, 1, 1, 1, 0, 0},
               {2, 1, 1, 2019y / 2 / 1, 2021y / 1 / 4, 1, 1, 1, 1, 0}});
}

}  // namespace hublo::sample
