// Release 22.10.1: the DCIP operations of 22.10.0 once more, and IRRF incidence 9 for one structure of payroll events.

#include "conversion/contract/step.h"
#include "conversion/shared/dcip.h"

namespace hublo {
namespace {

void EsvaziarOrdemDoHistorico(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Deletando registros referentes a tabela EVENTOHISTORICOHS");
  EmTransacao(conv, [&] {
    conv.ExecutarSQL("DELETE FROM ORDEMHISTORICO", {neKeyViolation});
    conv.ExecutarSQL("DELETE FROM ORDEMHISTORICOPREDADOS", {neKeyViolation});
  });
}

constexpr std::string_view kRegistrarNoHistorico =
    "INSERT INTO EVENTOHISTORICO (CODIGOEVENTO, DESCREVENTO, DATAINICIAL, SEQUENCIA, TIPOEVENTO, CODIGOEVENTOESOCIAL,"
    " INCIDESOCIALCP, INCIDESOCIALIRRF, INCIDESOCIALFGTS, INCIDESOCIALCONTRSIND, TIPOALTERACAOESOCIAL,"
    " CODIGOEVENTOESOCIALDOMESTMEI, DATAHORALCTO, CODIGOUSUARIO, EVENTOMOTIVOALTERACAO, ALTERACAOESOCIAL, TETOREMUN)"
    " SELECT CODIGOEVENTO, DESCREVENTO, %0:s,"
    " COALESCE((SELECT MAX(SEQUENCIA) + 1 FROM EVENTOHISTORICO U WHERE U.CODIGOEVENTO = EVENTO.CODIGOEVENTO), 1),"
    " TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, CAST(9 AS INTEGER), INCIDESOCIALFGTS, INCIDESOCIALCONTRSIND,"
    " CAST(2 AS INTEGER), CODIGOEVENTOESOCIALDOMESTMEI, DATAHORALCTO, CODIGOUSUARIO, '3', '7', TETOREMUN"
    " FROM EVENTO WHERE INCIDESOCIALIRRF <> 9 AND CODIGOESTRUT = '04.02.99.01' AND NOT EXISTS"
    " (SELECT 1 FROM EVENTOHISTORICO EH WHERE EH.CODIGOEVENTO = EVENTO.CODIGOEVENTO AND EH.INCIDESOCIALIRRF = 9)";

// The history comes first, since it finds the events by their old incidence.
void MudarIncidenciaDoIrrf(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando incidências para Imposto de Renda na tabela Evento... )");
  const Data hoje = DataAtual();
  TConvBlockCommand bloco;
  bloco.AddCommand(Sql(kRegistrarNoHistorico, hoje.year() / hoje.month() / 1));
  bloco.AddCommand(
      " UPDATE EVENTO     SET INCIDESOCIALIRRF = CAST(9 AS INTEGER)  WHERE INCIDESOCIALIRRF  <> 9     AND CODIGOESTRUT =  '04.02.99.01' ");
  EmTransacao(conv, [&] { bloco.ExecutarCommands(); });
}

void ConverterFolha(TnDMConvBase& conv) {
  EsvaziarOrdemDoHistorico(conv);
  MudarIncidenciaDoIrrf(conv);
}

}  // namespace

const Step kStep{.anterior = "22.10.0.0", .grupos = {SubstituirOperacoesDcip, ConverterFolha}};

}  // namespace hublo
