#include "conversion/shared/antecipacao_de_ferias.h"
#include "conversion/shared/chaves_estrangeiras.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kCriandoChave = "Criando %s na Tabela %s...";
constexpr std::string_view kRemovendoChave = "Removendo %s da Tabela %s...";

void CriarExamesComplementares(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela FUNCEXAMEMEDCOMPLEM...");
  CriarTabela(conv, "FUNCEXAMEMEDCOMPLEM",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOFUNCCONTR", ftInteger, NotNull},
               {"CODIGOEXAMEMED", ftSmallint, NotNull},
               {"DATAEXAME", ftDate, NotNull},
               {"SEQEXAME", ftSmallint, NotNull},
               {"DATAREALIZACAOEXAME", ftDate},
               {"CODIGOPROCEDIMENTOSDIAG", ftInteger, NotNull},
               {"OBSEXAMECOMPLEM", ftString, 999},
               {"ORDEXAME", ftSmallint},
               {"RESULTADOEXAMECOMPLEM", ftSmallint}},
              "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME, SEQEXAME");
  CriarChavesEstrangeiras(conv, "FUNCEXAMEMEDCOMPLEM", kCriandoChave,
                          {{"FKFUNCEXAMEMEDECOMPCEXAMEMED", "CODIGOPROCEDIMENTOSDIAG", "PROCEDIMENTOSDIAGNOSTICOS",
                            MesmosCampos, Restrict, Restrict},
                           {"FKFUNCEXMEDCPLFUNEXMED", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEXAMEMED, DATAEXAME",
                            "FUNCEXAMEMED", MesmosCampos, Restrict, Restrict}});
}

// 1 is a council of medicine, 4 one of engineering.
void CriarTipoDoConselho(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo TIPOCONSELHOPROFIS na Tabela CONSELHOPROFIS...");
  conv.CriarCampo("CONSELHOPROFIS", {"TIPOCONSELHOPROFIS", ftSmallint, NotNull}, Posicao{3},
                  " UPDATE CONSELHOPROFIS SET TIPOCONSELHOPROFIS="
                  " CASE WHEN UPPER(SIGLACONSELHO) LIKE '%CRM%'  THEN 1 WHEN UPPER(SIGLACONSELHO) LIKE '%CREA%' THEN 4"
                  " ELSE 0 END WHERE TIPOCONSELHOPROFIS IS NULL");
}

void AlterarExamesMedicos(TnDMConvBase& conv) {
  conv.Reconectar();
  RemoverChavesEstrangeiras(conv, "FUNCEXAMEMED", kRemovendoChave,
                            {"FKFUNCEXAMEMEDNATUREZAEXAME", "FKFUNCEXAMEMEDOUTRAEMP"});
  conv.IncProgresso("Criando Campos na Tabela FUNCEXAMEMED...");
  conv.CriarCampo("FUNCEXAMEMED", {"AUTORIZOU", ftFixedChar, 1}, Posicao{13});
  conv.CriarCampo("FUNCEXAMEMED", {"CODIGOCORPOCLINICO", ftSmallint}, Posicao{10});
  conv.CriarCampo("FUNCEXAMEMED", {"RESULTADOASO", ftSmallint}, Posicao{5});
  CriarChavesEstrangeiras(
      conv, "FUNCEXAMEMED", kCriandoChave,
      {{"FKFUNCEXAMEMEDCORPOCLINICO", "CODIGOCORPOCLINICO", "CORPOCLINICO", MesmosCampos, Cascade, Restrict}});
}

void CriarResponsaveis(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela SSTRESPONSAVEL...");
  CriarTabela(conv, "SSTRESPONSAVEL",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"DATAINICIAL", ftDate, NotNull},
               {"CODIGORESPONSAVEL", ftSmallint, NotNull},
               {"TIPORESPONSAVEL", ftSmallint, NotNull},
               {"CODIGOFUNCCONTR", ftInteger},
               {"CODIGOTERC", ftInteger},
               {"PROGRAMASOBRESPONSABILIDADE", ftString, 10}},
              "CODIGOEMPRESA, DATAINICIAL, CODIGORESPONSAVEL");
  CriarChavesEstrangeiras(conv, "SSTRESPONSAVEL", kCriandoChave,
                          {{"FKSSTRESPONSAVELFUNCCONTRATO", "CODIGOEMPRESA, CODIGOFUNCCONTR", "FUNCCONTRATO"},
                           {"FKSSTRESPONSAVELTERCEIRO", "CODIGOTERC", "TERCEIRO"}});
}

void RemoverFatoresDeRiscoDosAmbientes(TnDMConvBase& conv) {
  conv.Reconectar();
  RemoverChavesEstrangeiras(conv, "AMBIENTETRABFATORRISCO", kRemovendoChave,
                            {"FKAMBFATORRISCOAMBIENTETRAB", "FKAMBFATORRISCOFATORRISCO"});
  conv.IncProgresso("Removendo Tabela AMBIENTETRABFATORRISCO...");
  conv.DeletarTabela("AMBIENTETRABFATORRISCO");
}

void CorrigirAntecipacaoDoTercoDeFerias(TnDMConvBase& conv) {
  constexpr int kTercoDeFerias = 2;

  if (nDMSQLDataSet.PegarTemRegistro("EVENTOANTECIPFERIAS EAP JOIN EVENTO EV ON EV.CODIGOEVENTO = EAP.CODIGOEVENTO ",
                                     "EV.CODIGOEVENTO", "EV.CODIGOESTRUT = '03.01.50.02' AND EAP.TIPOEVENTO = 2 ")) {
    return;
  }
  conv.Reconectar();
  const Variant antecipacao = nDMSQLDataSet.PegarValorCampo("EVENTO", "CODIGOEVENTO", "CODIGOESTRUT = '03.07.01.02' ");
  EmTransacao(conv, [&] {
    conv.IncProgresso("Excluindo Registros da Tabela EVENTOANTECIPFERIAS...");
    conv.ExecutarSQL(
        "DELETE FROM EVENTOANTECIPFERIAS WHERE CODIGOEVENTO IN"
        " (SELECT EV.CODIGOEVENTO    FROM EVENTO EV   WHERE EV.CODIGOESTRUT IN ('03.01.51.07', '03.01.50.02')) ",
        {neKeyViolation});
    if (antecipacao.IsNull()) return;
    conv.IncProgresso("Inserindo Registro(s) na Tabela EVENTOANTECIPFERIAS...");
    RelacionarAntecipacao(conv, antecipacao, kTercoDeFerias, "CODIGOESTRUT IN ('03.01.50.02')");
  });
}

void ReduzirAmbienteASuaDescricao(TnDMConvBase& conv) {
  constexpr std::string_view kTabela = "AMBIENTETRAB";
  constexpr std::string_view kRemovidos[] = {"CODIGOEMPRESAESTAB",  "CODIGOEMPRESAOUTEMP", "CODIGOESTAB",
                                             "CODIGOOUTEMP",        "DATAINICIAL",         "LOCALAMBIENTE",
                                             "TIPOALTERACAOESOCIAL"};

  conv.Reconectar();
  RemoverChavesEstrangeiras(conv, kTabela, kRemovendoChave, {"FKAMBIENTETRABESTAB", "FKAMBIENTETRABOUTRAEMPEMP"});
  for (const std::string_view campo : kRemovidos) {
    conv.IncProgresso(Format("Removendo o Campo %s da Tabela AMBIENTETRAB...", campo));
    conv.DeletarCampo(kTabela, campo);
  }
  conv.IncProgresso("Alterando o Tipo do Campo DESCRAMBIENTETRAB na Tabela AMBIENTETRAB...");
  conv.MudarTipoCampo(kTabela, "DESCRAMBIENTETRAB", ftString, 200);
  conv.IncProgresso("Alterando Estrutura do Campo DESCRAMBIENTETRAB na Tabela AMBIENTETRAB...");
  conv.MudarPosicaoCampo(kTabela, "DESCRAMBIENTETRAB", Posicao{4});
  conv.IncProgresso("Alterando Estrutura do Campo NOMEAMBIENTETRAB na Tabela AMBIENTETRAB...");
  conv.MudarNotNullCampo(kTabela, "NOMEAMBIENTETRAB", NotNull, "");
  conv.MudarPosicaoCampo(kTabela, "NOMEAMBIENTETRAB", Posicao{3});
}

void CriarTreinamentosDosFuncionarios(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela FUNCTREINAMENTOCAPACITACAO...");
  CriarTabela(conv, "FUNCTREINAMENTOCAPACITACAO",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOFUNCCONTR", ftInteger, NotNull},
               {"DATAINICIAL", ftDate, NotNull},
               {"CODIGOTREINAMENTO", ftInteger, NotNull}},
              "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOTREINAMENTO");
  CriarChavesEstrangeiras(
      conv, "FUNCTREINAMENTOCAPACITACAO", kCriandoChave,
      {{"FKFUNCTREINAMENTOEMPRESA", "CODIGOEMPRESA", "EMPRESA", MesmosCampos, Restrict, Restrict},
       {"FKFUNCTREINAMENTOFUNCCONTRATO", "CODIGOEMPRESA, CODIGOFUNCCONTR", "FUNCCONTRATO", MesmosCampos, Restrict,
        Restrict},
       {"FKFUNCTREINAMENTOTREINAMENTO", "CODIGOTREINAMENTO", "TREINAMENTO", MesmosCampos, Restrict, Restrict}});
}

void EncerrarNatureza2920(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Data Final da Validade na Tabela ESOCIALEVENTO...");
  ExecutarEmTransacao(
      conv, Sql("UPDATE ESOCIALEVENTO SET DATAFINAL = %s WHERE CODIGOEVENTOESOCIAL = %s", 2021y / 5 / 31, 2920));
}

void EncerrarIncidenciasDeIrrf(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Data Final na Tabela ESOCIALINCIRRF...");
  ExecutarEmTransacao(conv, Sql("UPDATE ESOCIALINCIRRF SET DATAFINAL = %s"
                                " WHERE CODIGOINCIRRF IN(0, 1, 15, 35, 44, 55, 78, 81, 82, 83, 91, 92, 93, 94, 95)",
                                2022y / 3 / 9));
}

}  // namespace

void ConverterSST(TnDMConvBase& conv) {
  CriarProcedimentosDiagnosticos(conv);
  CriarExamesComplementares(conv);
  CriarTipoDoConselho(conv);
  AlterarExamesMedicos(conv);
  CriarResponsaveis(conv);
  CriarUnidadesDeDose(conv);
  RemoverFatoresDeRiscoDosAmbientes(conv);
  RecarregarFatoresDeRisco(conv);
  CriarTreinamentos(conv);
  CorrigirAntecipacaoDoTercoDeFerias(conv);
  ReduzirAmbienteASuaDescricao(conv);
  CriarTreinamentosDosFuncionarios(conv);
  EncerrarNatureza2920(conv);
  EncerrarIncidenciasDeIrrf(conv);
}

}  // namespace hublo
