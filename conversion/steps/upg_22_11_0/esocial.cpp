#include "conversion/shared/novos_campos.h"
#include "conversion/shared/retornos_esocial.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarTotaisDoS5002(TnDMConvBase& conv) {
  CriarDetalheDoRetorno(
      conv, "ESOCIALEVENTORETORNO5002",
      {.tabela = "ESOCIALRET5002TOTAPURMEN",
       .chaveEstrangeira = "FKTOTAPURMENESOCIALRET5002",
       .campos = {{"CRMEN", ftString, 6}, {"VLRCRMEN", ftFMTBcd, 14, 2}, {"VLRCRMENSUSP", ftFMTBcd, 14, 2}}});
  CriarDetalheDoRetorno(conv, "ESOCIALEVENTORETORNO5002",
                        {.tabela = "ESOCIALRET5002TOTAPURDIA",
                         .chaveEstrangeira = "FKTOTAPURDIAESOCIALRET5002",
                         .campos = {{"PERAPURDIA", ftSmallint},
                                    {"CRDIA", ftString, 6},
                                    {"VLRCRDIA", ftFMTBcd, 14, 2},
                                    {"VLRCRDIASUSP", ftFMTBcd, 14, 2}}});
}

// A company's payroll settings are dated, and the latest say whether it pays PIS on the payroll.
void CriarIndicadorDoPisSobreAFolha(TnDMConvBase& conv) {
  AdicionarCampos(conv, "ESOCIALCFG", kCriandoCampo,
                  {{{"INDTRIBFOLHAPIS", ftFixedChar, 1, NotNull}, Posicao{34}, "0"}});
  conv.IncProgresso("Atualizando valor do campo INDTRIBFOLHAPIS da tabela ESOCIALCFG...");
  ExecutarEmTransacao(
      conv,
      " update ESOCIALCFG  set INDTRIBFOLHAPIS=  (CASE WHEN(   SELECT COALESCE(PERCPIS, 0.0) FROM CFGEMPRESAFPA"
      " WHERE CODIGOEMPRESA = ESOCIALCFG.CODIGOEMPRESA AND DATAINICIAL ="
      " (SELECT MAX(U.DATAINICIAL) FROM CFGEMPRESAFPA U WHERE U.CODIGOEMPRESA = ESOCIALCFG.CODIGOEMPRESA)"
      ") > 0 THEN '1' ELSE '0' END) ",
      {neKeyViolation});
}

void CriarRemuneracaoAposODesligamento(TnDMConvBase& conv) {
  for (const char* tabela : {"RESCISAO", "RESCISAOSIMUL"}) {
    AdicionarCampos(
        conv, tabela, kCriandoCampo,
        {{{"REMUNAPOSDESLIG", ftSmallint, NotNull}, Posicao{102}, 0}, {{"DTFIMREMUN", ftDate}, Posicao{103}}});
  }
}

void CriarIndicadorDoPisNoRetorno(TnDMConvBase& conv) {
  AdicionarCampos(conv, "ESOCIALEVENTORETORNO5011", kCriandoCampo,
                  {{{"INDTRIBFOLHAPIS", ftFixedChar, 1}, Posicao{19}}});
}

// The taxes of a labour lawsuit: its payments, the months each covers, and the revenue codes of each month.
constexpr Campo kPagamento[] = {{"CODIGOEMPRESA", ftSmallint, NotNull},
                                {"NRPROCTRAB", ftString, 20, NotNull},
                                {"CPFTRAB", ftString, 14, NotNull},
                                {"SEQ", ftSmallint, NotNull}};
constexpr Campo kCompetencia{"COMPETENCIA", ftDate, NotNull};
constexpr std::string_view kChaveDoPagamento = "CODIGOEMPRESA, NRPROCTRAB, CPFTRAB, SEQ";
constexpr std::string_view kChaveDaCompetencia = "CODIGOEMPRESA, NRPROCTRAB, CPFTRAB, SEQ, COMPETENCIA";

void CriarPagamentosDoProcesso(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela FUNCPROCESSOTRABTRIB...");
  CriarTabela(conv, "FUNCPROCESSOTRABTRIB", Campos(kPagamento, {{"DATAPGTO", ftDate, NotNull}, {"OBS", ftString, 999}}),
              kChaveDoPagamento);
}

void LigarAoPai(TnDMConvBase& conv, std::string_view tabela, std::string_view campos, std::string_view pai) {
  conv.Reconectar();
  conv.IncProgresso(Format("Criando FK%0:s na tabela %0:s...", tabela));
  conv.CriarCONSTRAINTS(tabela, Format("FK%s", tabela), campos, pai, MesmosCampos, Cascade);
}

void CriarCompetenciasDoProcesso(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela FUNCPROCESSOTRABTRIBCOMPET");
  CriarTabela(conv, "FUNCPROCESSOTRABTRIBCOMPET",
              Campos(kPagamento, {kCompetencia,
                                  {"VRBCCPMENSAL", ftFMTBcd, 14, 2, NotNull},
                                  {"VRBCCP13", ftFMTBcd, 14, 2, NotNull},
                                  {"VRRENDIRRF", ftFMTBcd, 14, 2, NotNull},
                                  {"VRRENDIRRF13", ftFMTBcd, 14, 2, NotNull}}),
              kChaveDaCompetencia);
  LigarAoPai(conv, "FUNCPROCESSOTRABTRIBCOMPET", kChaveDoPagamento, "FUNCPROCESSOTRABTRIB");
}

void CriarReceitasDoProcesso(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela FUNCPROCESSOTRABTRIBCR");
  CriarTabela(
      conv, "FUNCPROCESSOTRABTRIBCR",
      Campos(kPagamento, {kCompetencia, {"CODIGORECEITA", ftInteger, NotNull}, {"VALORCR", ftFMTBcd, 14, 2, NotNull}}),
      Format("%s, CODIGORECEITA", kChaveDaCompetencia));
  LigarAoPai(conv, "FUNCPROCESSOTRABTRIBCR", kChaveDaCompetencia, "FUNCPROCESSOTRABTRIBCOMPET");
}

}  // namespace

void ConverterESocial(TnDMConvBase& conv) {
  CriarTotaisDoS5002(conv);
  CriarIndicadorDoPisSobreAFolha(conv);
  CriarRemuneracaoAposODesligamento(conv);
  CriarIndicadorDoPisNoRetorno(conv);
  CriarPagamentosDoProcesso(conv);
  CriarCodigosDeReceita(conv);
  CriarCompetenciasDoProcesso(conv);
  CriarReceitasDoProcesso(conv);
}

}  // namespace hublo
