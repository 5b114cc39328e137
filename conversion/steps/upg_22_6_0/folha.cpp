#include "grupos.h"

namespace hublo {
namespace {

void PorSuspensoesEmCascata(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Recriando FKPROCESSOJUDADMINDICSUSP na tabela PROCESSOJUDADMINDICSUSP...");
  conv.DeletarCONSTRAINTS("PROCESSOJUDADMINDICSUSP", "FKPROCESSOJUDADMINDICSUSP");
  conv.CriarCONSTRAINTS("PROCESSOJUDADMINDICSUSP", "FKPROCESSOJUDADMINDICSUSP", "CODIGOEMPRESA, CODIGOPROCESSOJUDADM",
                        "PROCESSOJUDADM", MesmosCampos, Cascade);
}

constexpr std::string_view kChaveDoMes = "CODIGOEMPRESA, CODIGOOUTEMP, COMPET";
constexpr std::string_view kMesDaDespesa = "{TIMESTAMPADD(DAY, - {EXTRACT(DAY, DATA)} + 1, DATA)}";

void CriarMesesDasDespesas(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela FUNCPLANOSAUDEDESPESAMASTER...");
  CriarTabela(
      conv, "FUNCPLANOSAUDEDESPESAMASTER",
      {{"CODIGOEMPRESA", ftSmallint, NotNull}, {"CODIGOOUTEMP", ftSmallint, NotNull}, {"COMPET", ftDate, NotNull}},
      kChaveDoMes);

  conv.IncProgresso("Alimentando tabela FUNCPLANOSAUDEDESPESAMASTER...");
  // Months that exist are left out, since one tolerated duplicate would undo the whole statement.
  ExecutarEmTransacao(
      conv, Format(" insert into FUNCPLANOSAUDEDESPESAMASTER (CODIGOEMPRESA, CODIGOOUTEMP, COMPET)"
                   "  select CODIGOEMPRESA, CODIGOOUTEMP,  %0:s     from FUNCPLANOSAUDEDESPESA D"
                   " WHERE NOT EXISTS (SELECT 1 FROM FUNCPLANOSAUDEDESPESAMASTER M"
                   " WHERE M.CODIGOEMPRESA = D.CODIGOEMPRESA AND M.CODIGOOUTEMP = D.CODIGOOUTEMP AND M.COMPET = %0:s)"
                   " GROUP BY CODIGOEMPRESA,CODIGOOUTEMP, %0:s ",
                   kMesDaDespesa));
}

void LigarDespesasAosMeses(TnDMConvBase& conv) {
  constexpr std::string_view kChave = "CODIGOEMPRESA, CODIGOOUTEMP, COMPET, CODIGOFUNCCONTR, DATAINICIAL, SEQ";

  conv.IncProgresso("Recriando PK FUNCPLANOSAUDE...");
  if (!conv.PRIMARYKEYExiste("FUNCPLANOSAUDEDESPESA", kChave)) conv.DeletarPRIMARYKEY("FUNCPLANOSAUDEDESPESA");
  conv.CriarCampo("FUNCPLANOSAUDEDESPESA", {"COMPET", ftDate, NotNull}, Posicao{11},
                  Format("update FUNCPLANOSAUDEDESPESA set COMPET =  %s where COMPET is null", kMesDaDespesa));
  conv.CriarPRIMARYKEY("FUNCPLANOSAUDEDESPESA", kChave);
  conv.IncProgresso("Criando FK FKFUNCPLANOSAUDEDESPESAMASTER...");
  conv.CriarCONSTRAINTS("FUNCPLANOSAUDEDESPESA", "FKFUNCPLANOSAUDEDESPESAMASTER", kChaveDoMes,
                        "FUNCPLANOSAUDEDESPESAMASTER", MesmosCampos, Cascade);
}

std::string_view FimDoMes() {
  switch (PegarTipoCon()) {
    case TTipoCon::Firebird:
      return "CAST((cast(t_t.COMPET as date) - extract(day from cast(t_t.COMPET as date)) + 32 - extract(day from (cast(t_t.COMPET as date) - extract(day from cast(t_t.COMPET as date)) + 32)))  AS DATE)";
    case TTipoCon::Oracle:
      return "LAST_DAY(t_t.COMPET)";
    case TTipoCon::SqlServer:
      return "DATEADD(DD, -DAY(DATEADD(M, 1, t_t.COMPET)), DATEADD(M, 1, t_t.COMPET))";
    case TTipoCon::PostgreSQL:
      break;
  }
  return "(TO_CHAR(t_t.COMPET, 'YYYY-MM-01')::DATE + (INTERVAL'1 MONTH' - INTERVAL'1 DAY'))";
}

/// The expenses with the plan, called `plano`, that is in force at the end of their month.
std::string SelectDespesas(std::string_view plano, std::string_view colunas, std::string_view juncoes) {
  return Format(
      "SELECT t_t.CODIGOEMPRESA, t_t.CODIGOOUTEMP, t_t.CODIGOFUNCCONTR, t_t.COMPET, t_t.SEQ, %1:s \r\n"
      "FROM FUNCPLANOSAUDEDESPESA t_t \r\n"
      "JOIN FUNCPLANOSAUDE %0:s ON %0:s.CODIGOEMPRESA = t_t.CODIGOEMPRESA AND %0:s.CODIGOFUNCCONTR = t_t.CODIGOFUNCCONTR"
      " AND %0:s.CODIGOOUTEMP = t_t.CODIGOOUTEMP AND %0:s.DATAINICIAL = t_t.DATAINICIAL \r\n"
      "%2:s"
      "WHERE %0:s.DATAINICIAL = (SELECT MAX(PS1.DATAINICIAL) FROM FUNCPLANOSAUDE PS1 \r\n"
      "WHERE PS1.CODIGOEMPRESA = %0:s.CODIGOEMPRESA AND PS1.CODIGOFUNCCONTR = %0:s.CODIGOFUNCCONTR"
      " AND PS1.CODIGOOUTEMP = %0:s.CODIGOOUTEMP AND PS1.DATAINICIAL <= %3:s)",
      plano, colunas, juncoes, FimDoMes());
}

void CriarVisaoDasDespesas(TnDMConvBase& conv) {
  const std::string titular = SelectDespesas(
      "FPS",
      "NULL AS CODIGODEPEND, 'T' AS TIPO, FP.NOMEFUNC AS NOMEDEPEND, FPS.DATAINICIAL, FPS.DATAFINAL, FPS.VALOR, FPS.VALORBENFEMP",
      "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FPS.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FPS.CODIGOFUNCCONTR \r\n"
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA \r\n"
      "JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = FPS.CODIGOOUTEMP \r\n");
  const std::string dependentes = SelectDespesas(
      "PS", "PSD.CODIGODEPEND, 'D' AS TIPO, D.NOMEDEPEND, PS.DATAINICIAL, PS.DATAFINAL, PSD.VALOR, PSD.VALORBENFEMP",
      "JOIN FUNCPLANOSAUDEDEPEND PSD ON PSD.CODIGOEMPRESA = PS.CODIGOEMPRESA AND PSD.CODIGOFUNCCONTR = PS.CODIGOFUNCCONTR"
      " AND PSD.CODIGOOUTEMP = PS.CODIGOOUTEMP AND PSD.DATAINICIAL = PS.DATAINICIAL \r\n"
      "JOIN FUNCCONTRATO FP ON FP.CODIGOEMPRESA = PS.CODIGOEMPRESA AND FP.CODIGOFUNCCONTR = PS.CODIGOFUNCCONTR \r\n"
      "JOIN OUTRAEMPRESA OE ON OE.CODIGOOUTEMP = PS.CODIGOOUTEMP \r\n"
      "JOIN DEPENDENTE D ON D.CODIGOEMPRESA = PS.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = PS.CODIGOFUNCCONTR"
      " AND D.CODIGODEPEND = PSD.CODIGODEPEND \r\n");

  conv.IncProgresso("Criando View VWFUNCPLANOSAUDEDESPESADET...");
  conv.CriarVisao("VWFUNCPLANOSAUDEDESPESADET", titular + " \r\nUNION ALL \r\n" + dependentes);
}

}  // namespace

void ConverterFolha(TnDMConvBase& conv) {
  PorSuspensoesEmCascata(conv);
  CriarMesesDasDespesas(conv);
  LigarDespesasAosMeses(conv);
  CriarVisaoDasDespesas(conv);
}

}  // namespace hublo
