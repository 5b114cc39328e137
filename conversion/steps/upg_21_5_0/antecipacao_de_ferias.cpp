// Vacation is paid before it is taken. eSocial 1.0 wants that payment, and what is withheld from it, under events of
// their own, each related to the ordinary events whose amounts it stands for.

#include "conversion/shared/antecipacao_de_ferias.h"

#include "conversion/shared/chaves_estrangeiras.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr int kProcedimento = 79;

enum TipoDeConta { Sintetica = 1, Analitica = 2 };

struct Estrutura {
  std::string_view codigo;
  TipoDeConta tipo;
  std::string_view descricao;
};

constexpr Estrutura kEstruturas[] = {
    {"03.07", Sintetica, "ANTECIPAÇÃO DE FÉRIAS ESOCIAL"},
    {"03.07.01", Sintetica, "ANTECIPAÇÃO DE FÉRIAS ESOCIAL (VENCIMENTOS)"},
    {"03.07.01.01", Analitica, "Antecipação de Férias - eSocial 1.0"},
    {"03.07.01.02", Analitica, "Antecipação 1/3 Sobre Férias - eSocial 1.0"},
    {"03.07.01.03", Analitica, "Antecipação de Férias - Troco - eSocial 1.0"},
    {"03.07.02", Sintetica, "ANTECIPAÇÃO DE ABONO ESOCIAL (VENCIMENTOS)"},
    {"03.07.02.01", Analitica, "Antecipação de Abono - eSocial 1.0"},
    {"03.07.02.02", Analitica, "Antecipação 1/3 Sobre Abono - eSocial 1.0"},
    {"03.08", Sintetica, "PROVISÃO IMPOSTOS E DESCONTOS FÉRIAS ESOCIAL"},
    {"03.08.01", Analitica, "Provisão CP Sobre Férias - eSocial 1.0"},
    {"03.08.02", Analitica, "Provisão IRRF Sobre Férias - eSocial 1.0"},
    {"03.08.03", Analitica, "Provisão de Pensão Sobre Férias - eSocial 1.0"},
    {"03.08.04", Analitica, "Provisão Plano de Saúde Sobre Férias - eSocial 1.0"},
    {"03.08.05", Analitica, "Provisão Desc. Diversos de Férias - eSocial 1.0"},
};

/// Where an event shows in the terms of a termination.
struct NaRescisao {
  int campo;
  int homolognet;
};
constexpr NaRescisao kVerba{42, 30095};
constexpr NaRescisao kDeducao{52, 30115};

struct Evento {
  std::string_view estrutura;
  std::string_view descricao;
  int tipo;
  NaRescisao rescisao;
  int natureza;
  int incidenciaIrrf;
  int tipoAlteracao;
};

constexpr Evento kEventos[] = {
    // structure, description, type, termination, then for eSocial: nature, IRRF incidence, type of change
    {"03.07.01.01", "Antecipação de Férias", 1, kVerba, 1099, 13, 0},
    {"03.07.01.02", "Antecipação de 1/3 Sobre Férias", 1, kVerba, 1099, 13, 3},
    {"03.07.01.03", "Antecipação de Férias - Troco de Férias", 1, kVerba, 2999, 9, 3},
    {"03.07.02.01", "Antecipação de Abono", 1, kVerba, 1099, 9, 1},
    {"03.07.02.02", "Antecipação de 1/3 Sobre Abono", 1, kVerba, 1099, 9, 1},
    {"03.08.01", "Provisão CP Sobre Férias", 1, kDeducao, 9205, 43, 3},
    {"03.08.02", "Provisão IRRF Sobre Férias", 3, kDeducao, 9203, 33, 3},
    {"03.08.03", "Provisão de Pensão Sobre Férias", 3, kDeducao, 9213, 53, 3},
    {"03.08.04", "Plano de Saúde Sobre Férias", 3, kDeducao, 9219, 67, 3},
    {"03.08.05", "Provisão Desc. Diversos Recibo de Férias", 3, kDeducao, 9299, 9, 3},
};

// The events have no limits and enter no base or report.
// clang-format off
constexpr std::string_view kCamposZerados[] = {
    "VALORCALCULO", "VALORMIN", "VALORMAX", "INSSMENSAL", "INSS13", "INSSFERIAS", "INSSMENSALEMP", "INSS13EMP",
    "INSSFERIASEMP", "FGTSMENSAL", "FGTS13", "FGTSFERIAS", "IRRFMENSAL", "IRRF13", "IRRFFERIAS", "PISMENSAL", "PIS13",
    "BASESALFAMILIA", "PISFERIAS", "IRRFLUCRO", "SALFIXO", "SALCONTRIB", "SALHORAEXTRA", "SALADIC", "SALCOMIS",
    "FORMAINFORMEDIRF", "LOCALINFORMEDIRF", "SAL1TERCFERIAS", "REMUNCAGED", "REMUNERACAO", "REMUNRESCISAO",
    "REMUNSEGDESEMPPENANT", "INCIDESOCIALCP", "REMUNSEGDESEMPULT", "INCIDESOCIALFGTS", "INCIDESOCIALCONTRSIND",
};
// clang-format on

struct Relacao {
  std::string_view estrutura;
  int tipo;
  std::vector<std::string_view> prefixos;
  std::string_view tiposDeEvento = " AND TIPOEVENTO IN (1,2,3)";
};

std::vector<Relacao> Relacoes() {
  return {
      // the advance's structure and kind, how the structures of its related events begin, and their types
      {"03.07.01.01",
       1,
       {"03.01.01", "03.01.02", "03.01.07", "03.01.08", "03.01.09", "03.01.11", "03.01.13", "03.01.51"}},
      {"03.07.01.02", 2, {"03.01.50"}},
      {"03.07.01.03", 3, {"03.01.16.01"}, " AND TIPOEVENTO = 2 "},
      {"03.07.02.01",
       4,
       {"03.02.01", "03.02.02", "03.02.07", "03.02.08", "03.02.09", "03.02.11", "03.02.13", "03.02.51"}},
      {"03.07.02.02", 5, {"03.02.50"}},
      {"03.08.01", 6, {"98.02.03"}},
      {"03.08.02", 7, {"98.03.02"}},
      {"03.08.03", 8, {"97.02.02"}},
      {"03.08.04", 9, {"97.09.04", "97.09.05", "97.09.06"}},
      {"03.08.05",
       10,
       {"97.01.06", "97.01.07", "97.01.08", "97.01.09", "97.01.10", "97.06.02"},
       " AND TIPOEVENTO = 3 "},
  };
}

void InserirEstruturas(TnDMConvBase& conv) {
  constexpr int kNatureza = 1050;

  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Inserindo registros na Tabela ESTRUTURA...");
    for (const auto& [codigo, tipo, descricao] : kEstruturas) {
      conv.ExecutarSQL(
          Sql("INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT, CODIGOEVENTOESOCIAL) VALUES (%s, %s, %s, %s) ",
              codigo, tipo, descricao, kNatureza),
          {neKeyViolation});
    }
  });
}

void InserirEvento(TnDMConvBase& conv, const Evento& evento) {
  const auto codigo = nDMSQLDataSet.PegarCodigoVago("EVENTO", "CODIGOEVENTO", "CODIGOEVENTO < 5000");
  const Expressao hoje{"CAST(CURRENT_TIMESTAMP AS DATE)"};  // SQL Server has no CURRENT_DATE

  std::vector<Atribuicao> valores = {{"CODIGOEVENTO", codigo},
                                     {"DATAINICIAL", kDesdeSempre},
                                     {"DESCREVENTO", evento.descricao},
                                     {"CODIGOPROCED", kProcedimento},
                                     {"PROCEDPERSONALIZADO", Null},
                                     {"CODIGOESTRUT", evento.estrutura},
                                     {"REFEREVENTO", 2},
                                     {"TIPOEVENTO", evento.tipo},
                                     {"CAMPORESCISAO", evento.rescisao.campo},
                                     {"CODIGOEVENTOHOMOLOGNET", evento.rescisao.homolognet},
                                     {"EVENTOFORMARBASES", "0"},
                                     {"BASEPENSAO", "0"},
                                     {"GERARESOCIAL", "1"},
                                     {"ORDEMCALCULO", -1},
                                     {"GRAVAREVENTO", "0"},
                                     {"CODIGOUSUARIO", 0},
                                     {"DATAHORALCTO", hoje},
                                     {"ORIGEMDADO", 2},
                                     {"NOTEVENTO", "0"},
                                     {"CLASSIFRESCISAO", 1},
                                     {"ORIGEMDADODIRF", 1},
                                     {"DESCRRENDISENTOOUT", Null},
                                     {"CALCULOPROF", 1},
                                     {"CODIGOEVENTOESOCIAL", evento.natureza},
                                     {"INCIDESOCIALIRRF", evento.incidenciaIrrf},
                                     {"TIPOALTERACAOESOCIAL", evento.tipoAlteracao},
                                     {"DATACONFER", hoje},
                                     {"CODIGOEVENTOESOCIALDOMESTMEI", Null}};
  for (const std::string_view campo : kCamposZerados) valores.push_back({campo, 0});
  Inserir(conv, "EVENTO", valores);
}

void InserirProcedimentoEEventos(TnDMConvBase& conv) {
  conv.Reconectar();
  if (nDMSQLDataSet.PegarTemRegistro("EVENTO", "CODIGOEVENTO", "CODIGOESTRUT = '03.07.01.01' ")) return;
  EmTransacao(conv, [&] {
    conv.IncProgresso("Inserindo procedimento 79(Provisão de Férias - eSocial 1.0) na tabela PROCEDIMENTO...");
    conv.ExecutarSQL(Sql("INSERT INTO PROCEDIMENTO (CODIGOPROCED, DESCRPROCED, DETALHPROCED ) VALUES( %s, %s, %s ) ",
                         kProcedimento, "Provisão de Férias - eSocial 1.0", Null),
                     {neKeyViolation});
    conv.IncProgresso("Inserindo eventos de antecipação de férias na tabela EVENTO...");
    for (const Evento& evento : kEventos) InserirEvento(conv, evento);
  });
}

void CriarTabelaDeRelacoes(TnDMConvBase& conv) {
  // SQL Server refuses a second cascade between the same two tables.
  const TnCONSTRAINTAction aoExcluirORelacionado = PegarTipoCon() == TTipoCon::SqlServer ? NoAction : Cascade;

  conv.Reconectar();
  conv.IncProgresso("Criando tabela EVENTOANTECIPFERIAS...");
  CriarTabela(conv, "EVENTOANTECIPFERIAS",
              {{"CODIGOEVENTOANTECIP", ftSmallint, NotNull},
               {"CODIGOEVENTO", ftSmallint, NotNull},
               {"DATAINICIAL", ftDate, NotNull},
               {"TIPOEVENTO", ftSmallint, NotNull}},
              "CODIGOEVENTOANTECIP, CODIGOEVENTO, DATAINICIAL");
  CriarChavesEstrangeiras(
      conv, "EVENTOANTECIPFERIAS", "Criando constraint %s na tabela %s...",
      {{"FKEVENTOANTECIPFERIASCODANTECI", "CODIGOEVENTOANTECIP", "EVENTO", "CODIGOEVENTO", Cascade, Restrict},
       {"FKEVENTOANTECIPFERIASCODEVENTO", "CODIGOEVENTO", "EVENTO", MesmosCampos, aoExcluirORelacionado, Restrict}});
}

std::string CondicaoDosRelacionados(const Relacao& relacao) {
  std::string estruturas;
  for (const std::string_view prefixo : relacao.prefixos) {
    if (!estruturas.empty()) estruturas += " OR ";
    estruturas += Sql("CODIGOESTRUT LIKE %s", Format("%s%%", prefixo));
  }
  return Format("(%s)%s", estruturas, relacao.tiposDeEvento);
}

void RelacionarEventos(TnDMConvBase& conv) {
  conv.Reconectar();
  if (nDMSQLDataSet.PegarTemRegistro("EVENTOANTECIPFERIAS", "CODIGOEVENTO")) return;
  conv.IncProgresso("Relacionando eventos na tabela EVENTOANTECIPFERIAS...");
  EmTransacao(conv, [&] {
    for (const Relacao& relacao : Relacoes()) {
      for (const auto& antecipacao :
           ExecutarSQL(Sql("SELECT CODIGOEVENTO FROM EVENTO WHERE CODIGOESTRUT = %s", relacao.estrutura))) {
        RelacionarAntecipacao(conv, antecipacao.FieldByName("CODIGOEVENTO"), relacao.tipo,
                              CondicaoDosRelacionados(relacao));
      }
    }
  });
}

}  // namespace

void ConverterAntecipacaoDeFerias(TnDMConvBase& conv) {
  InserirEstruturas(conv);
  InserirProcedimentoEEventos(conv);
  CriarTabelaDeRelacoes(conv);
  RelacionarEventos(conv);
}

}  // namespace hublo
