#include "conversion/shared/eventos_irrf.h"
#include "conversion/shared/leiaute_esocial.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kEstruturas[] = {
    "03.01.01", "03.01.02",    "03.01.07",    "03.01.08",    "03.01.09",    "03.01.11",   "03.01.13",
    "03.01.50", "03.02.01",    "03.02.02",    "03.02.07",    "03.02.08",    "03.02.09",   "03.02.11",
    "03.02.13", "03.02.50",    "97.02.02",    "97.02.10",    "97.02.11",    "97.06.02",   "97.09.04",
    "97.09.05", "97.09.06",    "97.09.15",    "98.02.03",    "98.02.12",    "98.03.02",   "98.03.09",
    "98.04.02", "03.01.51.01", "03.01.51.03", "03.01.51.04", "03.01.51.05", "03.02.51.01"};

// What a history row takes from its event.
constexpr std::string_view kCamposDoEvento[] = {"DESCREVENTO",
                                                "TIPOEVENTO",
                                                "CODIGOEVENTOESOCIAL",
                                                "INCIDESOCIALCP",
                                                "INCIDESOCIALFGTS",
                                                "INCIDESOCIALCONTRSIND",
                                                "CODIGOEVENTOESOCIALDOMESTMEI",
                                                "DATAHORALCTO",
                                                "CODIGOUSUARIO"};

std::string ListaDosCamposDoEvento() {
  std::string lista = "CODIGOEVENTO";
  for (const auto campo : kCamposDoEvento) lista += Format(", %s", campo);
  return lista;
}

/// The new incidence, and the marks that say why it changed.
std::vector<Atribuicao> Migracao() {
  return {
      {"INCIDESOCIALIRRF", 9}, {"TIPOALTERACAOESOCIAL", 2}, {"EVENTOMOTIVOALTERACAO", "3"}, {"ALTERACAOESOCIAL", "7"}};
}

std::string TemHistoricoEm(Data dia) {
  return Sql(
      "EXISTS (SELECT 1 FROM EVENTOHISTORICO EH WHERE EH.CODIGOEVENTO = EVENTO.CODIGOEVENTO AND EH.DATAINICIAL = %s)",
      dia);
}

/// Rewrites the history row at the event's own start. As a rule that is the month's row; where it is not, the month's
/// row is rewritten too, since the event is about to start there.
std::string MontarUpdateDoHistorico(const Registro& evento, Data mes) {
  std::vector<Atribuicao> valores = Migracao();
  for (const auto campo : kCamposDoEvento) valores.push_back({campo, evento.FieldByName(campo)});
  return SqlUpdate("EVENTOHISTORICO", valores, {{"CODIGOEVENTO", evento.FieldByName("CODIGOEVENTO")}}) +
         Sql(" AND DATAINICIAL IN (%s, %s)", evento.FieldByName("DATAINICIAL"), mes);
}

std::string MontarInsertDoHistorico(std::string_view condicao, Data mes) {
  std::string campos = ListaDosCamposDoEvento() + ", TETOREMUN";
  std::string valores = campos;
  for (const auto& [campo, valor] : Migracao()) {
    campos += Format(", %s", campo);
    valores += Sql(", %s", valor);
  }
  return Format(
      "INSERT INTO EVENTOHISTORICO (%s, DATAINICIAL, SEQUENCIA) SELECT %s, %s,"
      " (SELECT COALESCE(MAX(U.SEQUENCIA), 0) + 1 FROM EVENTOHISTORICO U WHERE U.CODIGOEVENTO = EVENTO.CODIGOEVENTO)"
      " FROM EVENTO WHERE %s AND NOT %s",
      campos, valores, ValorParaSQL(mes), condicao, TemHistoricoEm(mes));
}

}  // namespace

// The events take incidence 9 from the first day of the current month, and their history records it.
void MigrarIncidenciasDeIRRF(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso(
      "Atualizando tabela Evento... (Migração Leiaute Simplificado - Ajuste das incidências para o Imposto de Renda)");
  if (!LeiauteESocialSimplificado()) return;

  const Data hoje = DataAtual();
  const Data mes = hoje.year() / hoje.month() / 1;
  const std::string condicao = CondicaoDaIncidencia9(kEstruturas);
  EmTransacao(conv, [&] {
    TConvBlockCommand bloco;
    for (const auto& evento : ExecutarSQL(Format("SELECT %s, DATAINICIAL FROM EVENTO WHERE %s AND %s",
                                                 ListaDosCamposDoEvento(), TemHistoricoEm(mes), condicao))) {
      bloco.AddCommand(MontarUpdateDoHistorico(evento, mes));
    }
    bloco.AddCommand(MontarInsertDoHistorico(condicao, mes));
    bloco.AddCommand(
        Format(" UPDATE EVENTO     SET INCIDESOCIALIRRF = CAST(9 AS INTEGER)       , DATAINICIAL      = %s  WHERE %s",
               ValorParaSQL(mes), condicao));
    bloco.ExecutarCommands();
  });
}

}  // namespace hublo
