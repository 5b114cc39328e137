#include "framework/ferias.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kAbertosEPagosEmParte =
    "SELECT CODIGOEMPRESA     , CODIGOFUNCCONTR     , DATAINICIAL     , DIASJAPAGOS     , DIASABONO     , DIASSERVMILIT     , DATAFINAL  FROM PERIODOAQUIS  WHERE SITPERIODO = 1    AND DIASJAPAGOS > 0";
constexpr std::string_view kGravarLimite =
    "UPDATE PERIODOAQUIS    SET DATALIMPGTO     = %0:s  WHERE CODIGOEMPRESA   = %1:s    AND CODIGOFUNCCONTR = %2:s   AND DATAINICIAL     = %3:s";

/// A part of a day does not count.
std::int64_t DiasInteiros(const Registro& periodo, std::string_view campo) {
  return static_cast<std::int64_t>(periodo.FieldByName(campo).AsFloat());
}

}  // namespace

void RecalcularLimitesDasFerias(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando o valor do campo PERIODOAQUIS.DATALIMPGTO...");
  EmTransacao(conv, [&] {
    TnFpaUtilFeriasDataLimite ferias;
    TConvBlockCommand bloco;
    for (const auto& periodo : ExecutarSQL(kAbertosEPagosEmParte)) {
      // Without an end there is nothing to count from.
      if (periodo.FieldByName("DATAFINAL").IsNull()) continue;
      ferias.empresa = periodo.FieldByName("CODIGOEMPRESA").AsInteger();
      ferias.contrato = periodo.FieldByName("CODIGOFUNCCONTR").AsInteger();
      ferias.diasJaPagos = static_cast<double>(DiasInteiros(periodo, "DIASJAPAGOS"));
      ferias.diasAbono = DiasInteiros(periodo, "DIASABONO");
      ferias.diasServicoMilitar = DiasInteiros(periodo, "DIASSERVMILIT");
      ferias.fimDoPeriodo = periodo.FieldByName("DATAFINAL").AsDate();
      ferias.CalcularDatasPeriodoAquisitivo();
      bloco.AddCommand(Sql(kGravarLimite, ferias.dataLimite, ferias.empresa, ferias.contrato,
                           periodo.FieldByName("DATAINICIAL").AsDate()));
    }
    bloco.ExecutarCommands();
  });
}

}  // namespace hublo
