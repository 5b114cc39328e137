#include "grupos.h"

namespace hublo {
namespace {

// A configuration that closes the period (event S-1299) goes on to transmit.
void CriarCampoTransDctfWeb(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo TRANSDCTFWEB na Tabela CFGCALCAUTOCALCULO...");
  conv.CriarCampo(
      "CFGCALCAUTOCALCULO", {"TRANSDCTFWEB", ftFixedChar, 1, NotNull}, Posicao{26},
      "UPDATE CFGCALCAUTOCALCULO    SET TRANSDCTFWEB = CASE WHEN {LOCATE('1299', EVENTOSCALCAUTOGERAR)}>0 THEN '1' ELSE '0' END  WHERE TRANSDCTFWEB IS NULL");
}

constexpr Campo kContrato[] = {{"CODIGOEMPRESA", ftSmallint, NotNull},
                               {"CODIGOESTAB", ftSmallint, NotNull},
                               {"CODIGOFUNCCONTR", ftInteger, NotNull}};
constexpr Campo kAfastamento[] = {{"DATAAFAST", ftDate, NotNull}, {"SEQ", ftSmallint, NotNull}};
constexpr Campo kIntegracao[] = {{"CODIGOKOV", ftInteger, NotNull}, {"ATIVO", ftSmallint, NotNull}};

void CriarIntegracaoDeAfastamentos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela AFASTAMENTOINTEGRACAOKOV...");
  CriarTabela(conv, "AFASTAMENTOINTEGRACAOKOV", Campos({kContrato, kAfastamento, kIntegracao}),
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOKOV");
}

void CriarIntegracaoDeAdmissoes(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela ADMISSAOINTEGRACAOKOV...");
  CriarTabela(conv, "ADMISSAOINTEGRACAOKOV", Campos({kContrato, kIntegracao}),
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, CODIGOKOV");
}

}  // namespace

void ConverterFolha(TnDMConvBase& conv) {
  CriarCampoTransDctfWeb(conv);
  CriarIntegracaoDeAfastamentos(conv);
  CriarIntegracaoDeAdmissoes(conv);
}

}  // namespace hublo
