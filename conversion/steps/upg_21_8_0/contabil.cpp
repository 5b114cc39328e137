#include "grupos.h"

namespace hublo {
namespace {

void DispensarDescricaoDaContaDoErp(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Retirando NotNull do Campo DESCRCTBERP na Tabela PLANOESPECPLANOERP...");
  conv.MudarNotNullCampo("PLANOESPECPLANOERP", "DESCRCTBERP", Nullable);
}

// A company may name no responsible partner, or one who is no longer registered.
void InserirSociosResponsaveisNoHistorico(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo registros na tabela ESTABHISTORICOSOC... ");
  ExecutarEmTransacao(conv,
                      Sql("insert into ESTABHISTORICOSOC (CODIGOEMPRESA, CODIGOSOCIO, DATAHISTORICO)"
                          " select distinct C.CODIGOEMPRESA, C.SOCIORESPCNPJ, %0:s from CFGEMPRESALOM C"
                          " join SOCIO S on S.CODIGOEMPRESA = C.CODIGOEMPRESA and S.CODIGOSOCIO = C.SOCIORESPCNPJ"
                          " where not exists (select 1 from ESTABHISTORICOSOC H where H.CODIGOEMPRESA = C.CODIGOEMPRESA"
                          " and H.CODIGOSOCIO = C.SOCIORESPCNPJ and H.DATAHISTORICO = %0:s)",
                          1900y / 12 / 31));
}

}  // namespace

void ConverterContabil(TnDMConvBase& conv) {
  DispensarDescricaoDaContaDoErp(conv);
  InserirSociosResponsaveisNoHistorico(conv);
}

}  // namespace hublo
