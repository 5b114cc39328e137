#include "conversion/shared/ajustes.h"
#include "grupos.h"

namespace hublo {
namespace {

void RenomearEmbuDasArtes(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando a tabela município...");
  ExecutarEmTransacao(conv, Sql("update MUNICIPIO set NOMEMUNIC=%s where CODIGORAIS = %s", "Embu das Artes", 3515004),
                      {neKeyViolation});
}

// Release 21.8.3 filled the field with a list.
void TrocarIncidenciaInicialDosAjustes(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando INCIDENCIAAJUSTECST na tabela EFDAJUSTEBASECALCCONTRIBAPUR...");
  ExecutarEmTransacao(
      conv,
      Sql("UPDATE EFDAJUSTEBASECALCCONTRIBAPUR SET INCIDENCIAAJUSTECST = %s where INCIDENCIAAJUSTECST =%s", 0, "1;2;3"),
      {neKeyViolation});
}

void InserirTagDeComplementoDaNfse(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Atualizando Campo complemento na tabela NFSELAYOUTTAG... ");
    Inserir(conv, "NFSELAYOUTTAG",
            {{"CODIGONFSELAYOUTTAG", 196}, {"DESCRNFSELAYOUTTAG", "Complemento"}, {"OBRIGATORIO", 0}, {"TIPODADO", 0}});
  });
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  RenomearEmbuDasArtes(conv);
  TrocarIncidenciaInicialDosAjustes(conv);
  InserirTagDeComplementoDaNfse(conv);
}

void EncerrarAjuste(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando data fim do código de ajuste 18144");
  EmTransacao(conv, [&] { AlterarDataFim(conv, {18144, DaSequencia(3), 2021y / 12 / 31}); });
}

}  // namespace hublo
