#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

void DetalharAjustesDaBaseDeCalculo(TnDMConvBase& conv) {
  conv.Reconectar();
  // Each adjustment takes the value of its establishment's latest EFD option.
  conv.IncProgresso("Criando campo RECEITAENQUADEXCLUSAOBC na tabela EFDAJUSTEBASECALCCONTRIBAPUR");
  conv.CriarCampo(
      "EFDAJUSTEBASECALCCONTRIBAPUR", {"RECEITAENQUADEXCLUSAOBC", ftSmallint}, Posicao{12},
      "UPDATE EFDAJUSTEBASECALCCONTRIBAPUR SET RECEITAENQUADEXCLUSAOBC =  (select RECEITAENQUADEXCLUSAOBC from OPCAOEFD op where op.DATAEFD = (select max(DATAEFD) from OPCAOEFD op2 where op.CODIGOEMPRESA = op2.CODIGOEMPRESA and op.CODIGOESTAB = op2.CODIGOESTAB) and op.CODIGOEMPRESA = EFDAJUSTEBASECALCCONTRIBAPUR.CODIGOEMPRESA and op.CODIGOESTAB = EFDAJUSTEBASECALCCONTRIBAPUR.CODIGOESTAB)");
  conv.IncProgresso("Criando campo INCIDENCIAAJUSTECST na tabela EFDAJUSTEBASECALCCONTRIBAPUR");
  conv.CriarCampo("EFDAJUSTEBASECALCCONTRIBAPUR", {"INCIDENCIAAJUSTECST", ftString, 10}, Posicao{13},
                  Sql("UPDATE EFDAJUSTEBASECALCCONTRIBAPUR SET INCIDENCIAAJUSTECST = %s", "1;2;3"));
}

void CriarDebitoTransferidoDoSimples(TnDMConvBase& conv) {
  AdicionarCampos(conv, "TOTALSSIMPLESFEDERALRESUMO", "Alterando tabela TOTALSSIMPLESFEDERALRESUMO...",
                  {{{"DEBTRANSFANT", ftFMTBcd, 14, 2}, Posicao{18}, 0}});
}

}  // namespace

void ConverterContribuicoes(TnDMConvBase& conv) {
  DetalharAjustesDaBaseDeCalculo(conv);
  CriarDebitoTransferidoDoSimples(conv);
}

}  // namespace hublo
