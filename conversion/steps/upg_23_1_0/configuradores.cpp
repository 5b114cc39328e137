#include "conversion/shared/anunciadas.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarParametrosDoBI(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela CFGPARAMETROVISTRELBI...");
  CriarTabela(conv, "CFGPARAMETROVISTRELBI",
              {{"INSCRFEDERALPERSO", ftString, 18, NotNull},
               {"USACENTROCUSTO", ftFixedChar, 1, NotNull},
               {"FILTRAFILIAL", ftFixedChar, 1, NotNull},
               {"CONSIDERAENCERRAMENTO", ftFixedChar, 1, NotNull},
               {"USACODIGOCONTA", ftFixedChar, 1, NotNull},
               {"REMOVEPONTOS", ftFixedChar, 1, NotNull},
               {"EQUALIZARDIGITOS", ftFixedChar, 1, NotNull},
               {"ZEROSADIREITA", ftFixedChar, 1, NotNull}},
              "INSCRFEDERALPERSO");
}

void CriarConfiguradorDoRegime(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela CONFIGURADORINTELIGENTE...");
  CriarTabela(conv, "CONFIGURADORINTELIGENTE",
              {{"CODIGOEMPRESA", ftSmallint, NotNull}, {"REGIMETRIBUTARIO", ftString, 1}, {"DATAOPCAOREGIME", ftDate}},
              "CODIGOEMPRESA");
  CriarChavesEstrangeiras(conv, "CONFIGURADORINTELIGENTE", "Criando constraint %s",
                          {{"FKCONFIGURADORINTELIGENTE", "CODIGOEMPRESA", "EMPRESA", MesmosCampos, Cascade}});
  conv.Reconectar();
  conv.IncProgresso("Inserindo dados na tabela CONFIGURADORINTELIGENTE...");
  EmTransacao(conv, [&] {
    for (const auto& empresa : ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA ORDER BY CODIGOEMPRESA")) {
      conv.ExecutarSQL(Sql("insert into CONFIGURADORINTELIGENTE   (CODIGOEMPRESA) values   (%s) ",
                           empresa.FieldByName("CODIGOEMPRESA")),
                       {neKeyViolation});
    }
  });
}

}  // namespace

void ConverterConfiguradores(TnDMConvBase& conv) {
  CriarParametrosDoBI(conv);
  CriarConfiguradorDoRegime(conv);
}

}  // namespace hublo
