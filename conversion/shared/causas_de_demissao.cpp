#include "conversion/shared/causas_de_demissao.h"

#include <algorithm>

namespace hublo {
namespace {

// clang-format off
constexpr std::string_view kCamposCopiados[] = {
    "CODIGOSAQUE", "TIPOAFASTSEFIP", "TIPOAFASTRAIS", "TIPOAFASTCAGED", "CAUSAAFASTHOMOLOGNET", "SALDOSALARIO1",
    "SALDOSALARIO2", "FIMCONTRANTECFUNC1", "FIMCONTRANTECFUNC2", "FIMCONTRANTECEMP1", "FIMCONTRANTECEMP2",
    "INDENTEMPOANTFGTS2", "GRATIFRESC1", "GRATIFRESC2", "GRATIFMESANTDIS1", "GRATIFMESANTDIS2", "ESTABILRESC",
    "ESTABILRESC2", "AVISOPREVINDEN1", "AVISOPREVINDEN2", "AVISOPREVREAV1", "AVISOPREVREAV2", "FERIASVENC2",
    "FERIASPROP1", "FERIASPROP2", "DECTERCSALPROP1", "DECTERCSALPROP2", "DECTERCSALINDEN1", "DECTERCSALINDEN2",
    "PERCMULTAFGTS", "DATALIMITEPERCADICMULTAFGTS", "PERCADICMULTAFGTS", "AVISOPREVIOPROP", "TIPOCONTRHOMOLOGNET",
    "SEGURODESEMPR", "EMITEGRFC",
};
// clang-format on

}  // namespace

bool MotivoTemCausa(int motivo) {
  return nDMSQLDataSet.PegarTemRegistro("CAUSADEMISSAO", "CODIGOCAUSA", Sql("CODIGOMOTIVODESLIG=%s", motivo));
}

void CopiarCausa(TnDMConvBase& conv, const CopiaDeCausa& copia, std::initializer_list<Atribuicao> alterados) {
  std::string campos = "CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG";
  std::string valores = Sql("%s, %s, %s", nDMSQLDataSet.PegarProximoCodigoInt("CAUSADEMISSAO", "CODIGOCAUSA"),
                            copia.descricao, copia.motivo);
  const auto acrescentar = [&](std::string_view campo, std::string_view valor) {
    campos += Format(", %s", campo);
    valores += Format(", %s", valor);
  };

  for (const auto& [campo, valor] : alterados) acrescentar(campo, ValorParaSQL(valor));
  for (const std::string_view campo : kCamposCopiados) {
    if (std::ranges::count(alterados, campo, &Atribuicao::campo) == 0) acrescentar(campo, campo);
  }
  conv.ExecutarSQL(Format("INSERT INTO CAUSADEMISSAO (%s) SELECT %s FROM CAUSADEMISSAO WHERE CODIGOCAUSA = %d", campos,
                          valores, copia.origem),
                   {neKeyViolation});
}

}  // namespace hublo
