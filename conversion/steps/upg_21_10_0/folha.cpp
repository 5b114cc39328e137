#include <optional>
#include "conversion/shared/eventos_irrf.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

void AtualizarIncidenciaIRRFEventoHistorico(TnDMConvBase& conv) {
  constexpr std::string_view kEstruturas[] = {"03.01.01", "03.01.02", "03.01.07", "03.01.08", "03.01.09", "03.01.11",
                                              "03.01.13", "03.01.50", "03.01.51", "03.02.50", "98.02.03", "98.03.02",
                                              "97.02.02", "97.09.04", "97.09.05", "97.09.06"};

  conv.Reconectar();
  conv.IncProgresso("Atualizando incidência de IRRF da tabela EVENTOHISTORICO...");
  ExecutarEmTransacao(conv,
                      Format("UPDATE EVENTOHISTORICO SET INCIDESOCIALIRRF = 9 WHERE EXISTS"
                             " (SELECT 1 FROM EVENTO WHERE EVENTO.CODIGOEVENTO = EVENTOHISTORICO.CODIGOEVENTO AND %s)",
                             CondicaoDaIncidencia9(kEstruturas)));
}

/// A contractor's service that bears income tax and nothing else.
struct Servico {
  int codigo;
  std::string_view descricao;
  std::optional<int> origemGps;
  int naturezaESocial;
  int tipoEvento;
};

void InserirServicos(TnDMConvBase& conv, std::initializer_list<Servico> servicos) {
  conv.IncProgresso("Inserindo dados na tabela SERVICOTERC...");
  EmTransacao(conv, [&] {
    for (const Servico& servico : servicos) {
      std::vector<Atribuicao> valores{{"CODIGOSERVICO", servico.codigo},
                                      {"DESCRSERVICO", servico.descricao},
                                      {"CODIGOEVENTOESOCIAL", servico.naturezaESocial},
                                      {"INCIDESOCIALCP", 0},
                                      {"INCIDESOCIALIRRF", 11},
                                      {"INCIDESOCIALFGTS", 0},
                                      {"INCIDESOCIALCONTRSIND", 0},
                                      {"TIPOEVENTO", servico.tipoEvento}};
      if (servico.origemGps) valores.push_back({"ORIGEMGPS", servico.origemGps});
      Inserir(conv, "SERVICOTERC", valores);
    }
  });
}

void InserirServicosTerceiros(TnDMConvBase& conv) {
  conv.Reconectar();
  InserirServicos(conv, {
                            // code, description, GPS origin, eSocial nature, event type
                            {9011, "CÔNGRUA - Minist. conf. relig. (Não Desconta IRRF)", 12, 3525, 1},
                            {9012, "CÔNGRUA - Minist. conf. relig.", 12, 3525, 1},
                            {9013, "Direitos Autorais e Intelectuais", 13, 2510, 1},
                        });
}

void CriarCampoValorDeduzirINSSCarne(TnDMConvBase& conv) {
  AdicionarCampos(conv, "TERCEIROPGTO", "Criando Campo VALORDEDUZIRINSSCARNE na Tabela TERCEIROPGTO..",
                  {{{"VALORDEDUZIRINSSCARNE", ftFMTBcd, 14, 2, NotNull}, Posicao{40}, 0}});
  InserirServicos(conv, {{.codigo = 9070,
                          .descricao = "INSS Dedução IRRF - Valor Recolhido no Carnê",
                          .origemGps = std::nullopt,
                          .naturezaESocial = 9222,
                          .tipoEvento = 6}});
}

// The employer's own contribution is not reported to eSocial as an item of pay.
void AjustarServico9062(TnDMConvBase& conv) {
  const Atribuicao servico{"CODIGOSERVICO", 9062};
  std::vector<Atribuicao> valores{
      {"DESCRSERVICO", "Contribuição Parte Empresa - CPP"}, {"TIPOEVENTO", 4}, {"ORIGEMGPS", 1}};

  conv.Reconectar();
  conv.IncProgresso("Ajustando Registro na tabela SERVICOTERC do serviço 9062..");
  EmTransacao(conv, [&] {
    if (nDMSQLDataSet.PegarTemRegistro("SERVICOTERC", servico.campo, SqlCondicao({servico}))) {
      for (const char* campo :
           {"CODIGOEVENTOESOCIAL", "INCIDESOCIALCP", "INCIDESOCIALIRRF", "INCIDESOCIALFGTS", "INCIDESOCIALCONTRSIND"}) {
        valores.push_back({campo, Null});
      }
      conv.ExecutarSQL(SqlUpdate("SERVICOTERC", valores, {servico}), {neKeyViolation});
    } else {
      valores.push_back(servico);
      Inserir(conv, "SERVICOTERC", valores);
    }
  });
}

void InserirTipoCalculoDifSalariais(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo TIPOCALCULO (Apuração Dif. Salariais - Rascunho do Cálculo)...");
  ExecutarEmTransacao(
      conv,
      "INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (5, 'Apuração Dif. Salariais - Rascunho do Cálculo')",
      {neKeyViolation});
}

void CriarTabelasSindDissidio(TnDMConvBase& conv) {
  constexpr Campo kDissidio{"CODIGOSINDDISSIDIO", ftInteger, NotNull};
  constexpr Campo kPercentual{"PERCENTUAL", ftFMTBcd, 9, 4, NotNull};
  const auto criar = [&](std::string_view tabela, std::initializer_list<Campo> campos, std::string_view chave) {
    conv.Reconectar();
    conv.IncProgresso(Format("Criando tabela %s... ", tabela));
    CriarTabela(conv, tabela, campos, chave);
  };

  criar("SINDDISSIDIO",
        {kDissidio,
         {"CODIGOSINDICATO", ftSmallint, NotNull},
         {"DESCRICAO", ftString, 100},
         {"DATABASECALC", ftDate},
         {"TIPOINSTRUMENTO", ftSmallint},
         {"DATAHOMOLOGACAO", ftDate, NotNull},
         {"OBSERVACAO", ftString, 255, NotNull},
         {"COMPETINI", ftDate, NotNull},
         {"COMPETFIM", ftDate, NotNull},
         {"PERCAJUSTESAL", ftFMTBcd, 9, 4, NotNull},
         {"FORMAPGTO", ftSmallint}},
        "CODIGOSINDDISSIDIO");
  criar("SINDDISSIDIOEMPRESA", {kDissidio, {"CODIGOEMPRESA", ftSmallint, NotNull}},
        "CODIGOSINDDISSIDIO, CODIGOEMPRESA");
  criar("SINDDISSIDIOOUTINF",
        {kDissidio, {"PROCESSO", ftString, 11}, {"PROCESSOANO", ftInteger}, {"VARAJCJ", ftString, 5}},
        "CODIGOSINDDISSIDIO");
  criar("SINDDISSIDIOPARCELA", {kDissidio, {"NUMPARCELA", ftSmallint, NotNull}, {"COMPET", ftDate}, kPercentual},
        "CODIGOSINDDISSIDIO, NUMPARCELA");
  criar("SINDDISSIDIOPERCPROP", {kDissidio, {"COMPET", ftDate, NotNull}, kPercentual}, "CODIGOSINDDISSIDIO, COMPET");

  conv.Reconectar();
  for (const char* tabela :
       {"SINDDISSIDIOEMPRESA", "SINDDISSIDIOOUTINF", "SINDDISSIDIOPARCELA", "SINDDISSIDIOPERCPROP"}) {
    conv.IncProgresso(Format("Criando CONSTRAINT FK%0:s para a tabela %0:s... ", tabela));
    conv.CriarCONSTRAINTS(tabela, Format("FK%s", tabela), "CODIGOSINDDISSIDIO", "SINDDISSIDIO", MesmosCampos, Cascade);
  }
  conv.IncProgresso("Criando CONSTRAINT FKSSINDDISSIDIO para a tabela SINDDISSIDIO... ");
  conv.CriarCONSTRAINTS("SINDDISSIDIO", "FKSSINDDISSIDIO", "CODIGOSINDICATO", "SINDICATO", "CODIGOSIND", Cascade);
}

void CriarCampoSindDissidioFuncSalario(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo CODIGOSINDDISSIDIO na tabela FUNCSALARIO... ");
  conv.CriarCampo("FUNCSALARIO", {"CODIGOSINDDISSIDIO", ftInteger}, Posicao{16});

  conv.Reconectar();
  conv.IncProgresso("Criando CONSTRAINT FKFUNCSALARIOSSINDDISSIDIOEMP na tabela FUNCSALARIO... ");
  conv.CriarCONSTRAINTS("FUNCSALARIO", "FKFUNCSALARIOSSINDDISSIDIOEMP", "CODIGOSINDDISSIDIO, CODIGOEMPRESA",
                        "SINDDISSIDIOEMPRESA");
}

void DeletarOrdemHistoricoEventoHS(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Deletando registros referentes a tabela EVENTOHS");
  EmTransacao(conv, [&] {
    conv.ExecutarSQL("DELETE FROM ORDEMHISTORICO WHERE TABELAHISTORICO = 'EVENTOHS'", {neKeyViolation});
    conv.ExecutarSQL("DELETE FROM ORDEMHISTORICOPREDADOS WHERE TABELAHISTORICO = 'EVENTOHS'", {neKeyViolation});
  });
}

void DeletarCamposIncidenciaEventoHistorico(TnDMConvBase& conv) {
  conv.Reconectar();
  for (const char* campo : {"FGTS13", "FGTSFERIAS", "FGTSMENSAL", "INSS13", "INSS13EMP", "INSSFERIAS", "INSSFERIASEMP",
                            "INSSMENSAL", "INSSMENSALEMP", "IRRF13", "IRRFFERIAS", "IRRFLUCRO", "IRRFMENSAL"}) {
    conv.IncProgresso(Format("Deletando campo %s da tabela EVENTOHISTORICO...", campo));
    conv.DeletarCampo("EVENTOHISTORICO", campo);
  }
}

// The history starts afresh: each event as it stands now, valid since always.
void RecriarEventoHistorico(TnDMConvBase& conv) {
  constexpr std::string_view kDoEvento =
      "CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALIRRF, INCIDESOCIALFGTS,"
      " INCIDESOCIALCONTRSIND, TIPOALTERACAOESOCIAL, CODIGOEVENTOESOCIALDOMESTMEI, DATAHORALCTO, CODIGOUSUARIO, TETOREMUN";

  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Apagando registros da tabela EVENTOHISTORICO...");
    conv.ExecutarSQL("delete from eventohistorico");
    conv.IncProgresso("Criando novos registros na tabela EVENTOHISTORICO...");
    // No duplicate is tolerated: it would undo the whole statement and leave the history empty.
    conv.ExecutarSQL(
        Format("INSERT INTO EVENTOHISTORICO (%0:s, DATAINICIAL, SEQUENCIA, EVENTOMOTIVOALTERACAO, ALTERACAOESOCIAL)"
               " SELECT %0:s, %1:s, cast(1 as integer), cast(1 as integer), cast(0 as integer) FROM EVENTO",
               kDoEvento, ValorParaSQL(kDesdeSempre)));
  });
}

}  // namespace

void ConverterFolha(TnDMConvBase& conv) {
  AtualizarIncidenciaIRRFEventoHistorico(conv);
  InserirServicosTerceiros(conv);
  CriarCampoValorDeduzirINSSCarne(conv);
  AjustarServico9062(conv);
  InserirTipoCalculoDifSalariais(conv);
  CriarTabelasSindDissidio(conv);
  CriarCampoSindDissidioFuncSalario(conv);
  DeletarOrdemHistoricoEventoHS(conv);
  DeletarCamposIncidenciaEventoHistorico(conv);
  RecriarEventoHistorico(conv);
}

}  // namespace hublo
