#include "framework/merge_upsert.h"
#include "grupos.h"

namespace hublo {
namespace {

/// Keeps the monthly periods from `inicio` on, each with the events that were in force in it.
std::string VigentesDesde(Data inicio, std::string_view evento) {
  return Format(
      " where PC.CODIGOTIPOCALC = 1  and PC.COMPET >= %0:s"
      " and (((%1:s.CompetInicial <= PC.Compet) or (%1:s.CompetInicial is null))"
      " and ((%1:s.CompetFinal >= PC.Compet) or (%1:s.CompetFinal is null))) ",
      ValorParaSQL(inicio), evento);
}

TMergeUpsert EventosDoContrato(Data inicio) {
  return {
      .tabela = "HISTEVENTOFIXO",
      .alias = "D",
      .campos =
          " CODIGOEMPRESA , CODIGOPERCALCULO , CODIGOFUNCCONTR , SEQ , CODIGOEVENTO , VALOREVENTO , ORIGEMDADO , CODIGOOUTEMP , CODIGOCENTROCUSTO , REFEREVENTO , CODIGOPROFTIPOAULA , CODIGOBENEF ",
      .select =
          "select PC.CodigoEmpresa, PC.CodigoPerCalculo, EF.CodigoFuncContr, EF.CodigoEvento, EF.ReferEvento, EF.ValorEvento, EF.CodigoOutEmp, EF.CodigoCentroCusto, EF.CodigoProfTipoAula, EF.CodigoBenef, EF.SEQ, EF.CompetInicial, EF.COMPETFINAL"
          " from PeriodoCalculo PC"
          " join FuncPerCalculo FPC on FPC.CodigoEmpresa = PC.CodigoEmpresa and FPC.CodigoPerCalculo = PC.CodigoPerCalculo"
          " join EventoFixo EF on EF.CodigoEmpresa = FPC.CodigoEmpresa and EF.CodigoFuncContr = FPC.CodigoFuncContr" +
          VigentesDesde(inicio, "EF"),
      .aliasDoSelect = "O",
      .condicao =
          "D.CODIGOEMPRESA = O.CODIGOEMPRESA and D.CODIGOPERCALCULO = O.CODIGOPERCALCULO and D.CODIGOFUNCCONTR = O.CODIGOFUNCCONTR and D.SEQ = O.SEQ",
      .valores =
          "O.CODIGOEMPRESA , O.CODIGOPERCALCULO , O.CODIGOFUNCCONTR , O.SEQ , O.CODIGOEVENTO , O.VALOREVENTO , 1 , O.CODIGOOUTEMP , O.CODIGOCENTROCUSTO , O.REFEREVENTO , O.CODIGOPROFTIPOAULA , O.CODIGOBENEF "};
}

// A default event enters a period once, however many employees had it calculated.
TMergeUpsert EventosPadrao(Data inicio) {
  return {
      .tabela = "HISTEVENTOFIXOPADRAO",
      .alias = "D",
      .campos = "CODIGOEMPRESA , CODIGOPERCALCULO , CODIGOEVENTO , REFEREVENTO , VALOREVENTO ",
      .select =
          "select distinct CE.CODIGOEMPRESA, CE.CODIGOPERCALCULO, EFP.CODIGOEVENTO, EFP.REFEREVENTO, EFP.VALOREVENTO"
          " from CalculoEvento CE"
          " join FuncPerCalculo FPC on FPC.CODIGOEMPRESA = CE.CODIGOEMPRESA and FPC.CODIGOPERCALCULO = CE.CODIGOPERCALCULO and FPC.CODIGOFUNCCONTR = CE.CODIGOFUNCCONTR"
          " join PeriodoCalculo PC on PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA and PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO"
          " join EventoFixoPadrao EFP on EFP.CODIGOEVENTO = CE.CODIGOEVENTO" +
          VigentesDesde(inicio, "EFP"),
      .aliasDoSelect = "O",
      .condicao =
          "D.CODIGOEMPRESA = O.CODIGOEMPRESA and D.CODIGOPERCALCULO = O.CODIGOPERCALCULO and D.CODIGOEVENTO = O.CODIGOEVENTO",
      .valores = "O.CODIGOEMPRESA , O.CODIGOPERCALCULO , O.CODIGOEVENTO , O.REFEREVENTO , O.VALOREVENTO "};
}

TMergeUpsert EventosDaEmpresa(Data inicio) {
  return {
      .tabela = "HISTEVENTOEMPRESA",
      .alias = "D",
      .campos =
          "CODIGOEMPRESA,CODIGOPERCALCULO,SEQ,CODIGOEVENTO,REFEREVENTO,VALOREVENTO,CODIGOOUTEMP,CODIGOCENTROCUSTO,CODIGOPROFTIPOAULA",
      .select =
          "SELECT EA.CODIGOEMPRESA, PC.CODIGOPERCALCULO, EA.SEQ, EA.CODIGOEVENTO, EA.VALOREVENTO, EA.CODIGOOUTEMP, EA.CODIGOCENTROCUSTO, EA.REFEREVENTO, EA.COMPETINICIAL, EA.COMPETFINAL, EA.CODIGOPROFTIPOAULA"
          " FROM PERIODOCALCULO PC"
          " JOIN EVENTOEMPRESA EA ON EA.CodigoEmpresa = PC.CodigoEmpresa" +
          VigentesDesde(inicio, "EA") +
          "GROUP BY EA.CODIGOEMPRESA, PC.CODIGOPERCALCULO, EA.SEQ, EA.CODIGOEVENTO, EA.VALOREVENTO, EA.CODIGOOUTEMP, EA.CODIGOCENTROCUSTO, EA.REFEREVENTO, EA.COMPETINICIAL, EA.COMPETFINAL, EA.CODIGOPROFTIPOAULA ",
      .aliasDoSelect = "O",
      .condicao = "D.CODIGOEMPRESA = O.CODIGOEMPRESA AND D.SEQ = O.SEQ AND D.CODIGOPERCALCULO = O.CODIGOPERCALCULO",
      .valores =
          "O.CODIGOEMPRESA,O.CODIGOPERCALCULO,O.SEQ,O.CODIGOEVENTO,O.REFEREVENTO,O.VALOREVENTO,O.CODIGOOUTEMP,O.CODIGOCENTROCUSTO, O.CODIGOPROFTIPOAULA"};
}

}  // namespace

// Copies into the history the fixed events of the last 36 months. PostgreSQL databases get none.
void InserirHistoricoDeEventosFixos(TnDMConvBase& conv) {
  if (PegarTipoCon() == TTipoCon::PostgreSQL) return;
  const Data hoje = DataAtual();
  const Data inicio = (hoje.year() / hoje.month() - std::chrono::months(36)) / 1;

  conv.Reconectar();
  conv.IncProgresso("Inserindo Eventos Fixos");
  EmTransacao(conv, [&] {
    ExecutarSQLDireto(EventosDoContrato(inicio).toSQL());
    ExecutarSQLDireto(EventosPadrao(inicio).toSQL());
    ExecutarSQLDireto(EventosDaEmpresa(inicio).toSQL());
  });
}

}  // namespace hublo
