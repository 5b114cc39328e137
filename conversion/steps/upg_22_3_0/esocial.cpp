#include "conversion/shared/leiaute_esocial.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

struct UnidadeDeDose {
  int codigo;
  std::string_view descricao;
};

constexpr UnidadeDeDose kUnidadesCorrigidas[] = {
    {6, "metro por segundo elevado a 1,75 (m/s1,75)"},
    {27, "milijoule por centímetro quadrado (mJ/cm2)"},
    {29, "milhão de partículas por decímetro cúbico (mppdc)"},
};
constexpr UnidadeDeDose kUnidadesNovas[] = {
    {7, "parte de vapor ou gás por milhão de partes de ar contaminado (ppm)"},
    {28, "milisievert (mSv)"},
    {30, "umidade relativa do ar (UR (%))"},
};

void AtualizarUnidadesDeDose(TnDMConvBase& conv) {
  conv.Reconectar();
  if (!conv.TabelaCampoExiste("DOSEUNIDMEDIDAAGENTE", "CODIGODOSEUNIDADE")) return;
  conv.IncProgresso("Atualizando/Inserindo registros da tabela DOSEUNIDMEDIDAAGENTE...");
  EmTransacao(conv, [&] {
    for (const auto& [codigo, descricao] : kUnidadesCorrigidas) {
      conv.ExecutarSQL(
          SqlUpdate("DOSEUNIDMEDIDAAGENTE", {{"DESCRICAODOSEUNIDADE", descricao}}, {{"CODIGODOSEUNIDADE", codigo}}),
          {neKeyViolation});
    }
    for (const auto& [codigo, descricao] : kUnidadesNovas) {
      Inserir(conv, "DOSEUNIDMEDIDAAGENTE", {{"CODIGODOSEUNIDADE", codigo}, {"DESCRICAODOSEUNIDADE", descricao}});
    }
  });
}

void CriarCamposDosRetornos(TnDMConvBase& conv) {
  constexpr std::string_view kCriandoCampo = "Criando Campo %s na Tabela %s...";
  AdicionarCampos(conv, "ESOCIALRET5011IDEESTAB", kCriandoCampo, {{{"CNPJRESP", ftString, 14}, Posicao{11}}});
  AdicionarCampos(conv, "ESOCIALRET5001IDEESTABLOT", kCriandoCampo, {{{"CLASSTRIB", ftString, 2}, Posicao{7}}});
}

// Every company on eSocial gets the events it lacks, from the date of its latest configuration.
void InserirEventosDoLeiauteSimplificado(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo registros na tabela EVENTOEMP...");
  if (!LeiauteESocialSimplificado()) return;
  ExecutarEmTransacao(
      conv,
      "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS, RATEIOTIPOAULA)"
      " SELECT ECFG.CODIGOEMPRESA, EV.CODIGOEVENTO, MAX(ECFG.DATAINICIAL), CAST(1 AS SMALLINT), NULL"
      " FROM EVENTO EV CROSS JOIN ESOCIALCFG ECFG"
      " WHERE EV.CODIGOESTRUT IN ('03.07.01.01', '03.07.01.02', '03.07.01.03', '03.07.02.01', '03.07.02.02',"
      " '03.08.01', '03.08.02', '03.08.03', '03.08.04', '03.08.05')"
      " AND NOT EXISTS (SELECT 1 FROM EVENTOEMP EE"
      " WHERE EE.CODIGOEMPRESA = ECFG.CODIGOEMPRESA AND EE.CODIGOEVENTO = EV.CODIGOEVENTO)"
      " GROUP BY ECFG.CODIGOEMPRESA, EV.CODIGOEVENTO",
      {neKeyViolation});
}

}  // namespace

void ConverterESocial(TnDMConvBase& conv) {
  AtualizarUnidadesDeDose(conv);
  CriarCamposDosRetornos(conv);
  InserirEventosDoLeiauteSimplificado(conv);
}

}  // namespace hublo
