/*
 * Builds the catalogue of payroll events and what hangs on it: structures, procedures, calculation
 * types, history and company settings. The list kEventos feeds both halves, first as rows of
 * ESTRUTURA and then as rows of EVENTO, so the two can't drift apart. CriarEventos must run
 * CriarEstruturas first, because each event refers to a structure and a procedure made there. The
 * eSocial tables and the user that the references name have to be present before either step.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

constexpr Campo kEstrutura{"CODIGOESTRUT", ftString, 20};
constexpr Campo kProcedimento{"CODIGOPROCED", ftSmallint};

// What an event and its history rows have in common: first what eSocial is told, then the taxes that it bears.
constexpr Campo kDadosDoESocial[] = {
    {"DESCREVENTO", ftString, 100},
    kDataInicial,
    {"TIPOEVENTO", ftSmallint},
    kNaturezaESocial,
    {"CODIGOEVENTOESOCIALDOMESTMEI", ftSmallint},
    {"INCIDESOCIALCP", ftSmallint},
    {"INCIDESOCIALIRRF", ftSmallint},
    {"INCIDESOCIALFGTS", ftSmallint},
    {"INCIDESOCIALCONTRSIND", ftSmallint},
    kTipoAlteracaoESocial,
    kUsuario,
    kDataHoraLcto,
};
// Kept apart from the calculation rules because EVENTOHISTORICO takes this group too. A column
// added here or in the group above therefore appears in both tables.
constexpr Campo kIncidencias[] = {
    {"INSSMENSAL", ftSmallint},    {"INSS13", ftSmallint},    {"INSSFERIAS", ftSmallint},
    {"INSSMENSALEMP", ftSmallint}, {"INSS13EMP", ftSmallint}, {"INSSFERIASEMP", ftSmallint},
    {"FGTSMENSAL", ftSmallint},    {"FGTS13", ftSmallint},    {"FGTSFERIAS", ftSmallint},
    {"IRRFMENSAL", ftSmallint},    {"IRRF13", ftSmallint},    {"IRRFFERIAS", ftSmallint},
    {"IRRFLUCRO", ftSmallint},
};

// Only EVENTO has these columns; the history table leaves them out. They can be joined as a block
// because CriarCatalogo inserts by column name and not by position.
constexpr Campo kRegrasDeCalculo[] = {
    kEstrutura,
    kProcedimento,
    {"PROCEDPERSONALIZADO", ftMemo},
    {"REFEREVENTO", ftSmallint},
    Dinheiro("VALORCALCULO"),
    Dinheiro("VALORMIN"),
    Dinheiro("VALORMAX"),
    {"ORDEMCALCULO", ftSmallint},
    SimNao("GRAVAREVENTO"),
    SimNao("EVENTOFORMARBASES"),
    SimNao("BASEPENSAO"),
    SimNao("GERARESOCIAL"),
    SimNao("NOTEVENTO"),
    {"PISMENSAL", ftSmallint},
    {"PIS13", ftSmallint},
    {"PISFERIAS", ftSmallint},
    {"BASESALFAMILIA", ftSmallint},
    {"SALFIXO", ftSmallint},
    {"SALCONTRIB", ftSmallint},
    {"SALHORAEXTRA", ftSmallint},
    {"SALADIC", ftSmallint},
    {"SALCOMIS", ftSmallint},
    {"SAL1TERCFERIAS", ftSmallint},
    {"CALCULOPROF", ftSmallint},
    {"CAMPORESCISAO", ftSmallint},
    {"CLASSIFRESCISAO", ftSmallint},
    {"CODIGOEVENTOHOMOLOGNET", ftInteger},
    {"FORMAINFORMEDIRF", ftSmallint},
    {"LOCALINFORMEDIRF", ftSmallint},
    {"ORIGEMDADODIRF", ftSmallint},
    {"DESCRRENDISENTOOUT", ftString, 100},
    {"REMUNCAGED", ftSmallint},
    {"REMUNERACAO", ftSmallint},
    {"REMUNRESCISAO", ftSmallint},
    {"REMUNSEGDESEMPPENANT", ftSmallint},
    {"REMUNSEGDESEMPULT", ftSmallint},
    kOrigemDado,
    {"DATACONFER", ftDate},
};

// One line of kEventos. CriarCatalogo unpacks the members by position, so a new or moved member
// needs the same change there and in the list. The texts are views of string literals, which live
// as long as the program.
struct Evento {
  int codigo;
  std::string_view descricao;
  // Becomes the key of ESTRUTURA, so no two events may share it.
  std::string_view estrutura;
  int tipo;  // 1 and 2 are paid, 3 is deducted
  // Goes to CODIGOEVENTOESOCIAL in both ESTRUTURA and EVENTO, and must exist in ESOCIALEVENTO.
  int natureza;
  // Goes to INCIDESOCIALIRRF and must be a CODIGOINCIRRF of ESOCIALINCIRRF.
  int incidenciaIrrf;
};

// Releases pick events by structure, so there is one for each family that they look for.
constexpr Evento kEventos[] = {
    {1, "Salário", "01.01.01.01", 1, 1000, 11},
    {2, "Horas extras", "01.01.08.01", 1, 1003, 11},
    {5, "Troco do mês", "01.01.16.01", 2, 2999, 0},
    {30, "Férias", "03.01.01.01", 1, 1016, 13},
    {31, "Troco de férias", "03.01.16.01", 2, 2999, 0},
    {32, "1/3 de férias", "03.01.50.01", 1, 1017, 13},
    {33, "1/3 sobre médias de férias", "03.01.50.02", 1, 1017, 13},
    {34, "Diferença de férias", "03.01.51.07", 1, 1016, 13},
    {35, "Abono pecuniário", "03.02.01.01", 1, 1023, 13},
    {36, "1/3 do abono", "03.02.50.01", 1, 1023, 13},
    {40, "Outras verbas rescisórias", "04.02.99.01", 1, 1099, 11},
    {70, "Pensão sobre férias", "97.02.02.01", 3, 9213, 53},
    {71, "Adiantamento de férias", "97.06.02.01", 3, 9299, 9},
    {72, "Plano de saúde sobre férias", "97.09.04.01", 3, 9219, 67},
    {80, "INSS sobre férias", "98.02.03.01", 3, 9201, 43},
    {81, "IRRF sobre férias", "98.03.02.01", 3, 9203, 33},
};

void CriarEstruturas(TnDMConvBase& conv) {
  constexpr int kAnalitica = 2;

  std::vector<Linha> estruturas;
  for (const Evento& evento : kEventos)
    estruturas.push_back({evento.estrutura, kAnalitica, evento.descricao, evento.natureza});
  NovaTabela(conv, "ESTRUTURA", {kEstrutura},
             {{"TIPOCONTA", ftSmallint}, {"DESCRESTRUT", ftString, 100}, kNaturezaESocial})
      .Refere("FKESTRUTURAESOCIALEVENTO", "CODIGOEVENTOESOCIAL", "ESOCIALEVENTO")
      .Linhas(estruturas);

  NovaTabela(conv, "PROCEDIMENTO", {kProcedimento}, {{"DESCRPROCED", ftString, 100}, {"DETALHPROCED", ftString, 1000}})
      .Linhas({{1, "Valor informado"}});

  // EVENTOTIPOCALC refers to these codes, so the 1, 2 and 7 used there must stay in this list.
  NovaTabela(conv, "TIPOCALCULO", {kTipoCalculo}, {{"DESCRTIPOCALC", ftString, 100}})
      .Linhas({{1, "Mensal"}, {2, "Férias"}, {7, "Dissídio"}});
}

void CriarCatalogo(TnDMConvBase& conv) {
  // A fixed moment instead of the current time, so that each run writes the same rows.
  const DataHora gravacao = Instante(2020y / 6 / 15, 14, 35);

  std::vector<Linha> eventos;
  for (const auto& [codigo, descricao, estrutura, tipo, natureza, incidenciaIrrf] : kEventos) {
    eventos.push_back(
        {codigo, descricao, estrutura, tipo, natureza, incidenciaIrrf, kDesdeSempre, 1, "1", "0", 1, gravacao});
  }
  const Tabela evento =
      NovaTabela(conv, "EVENTO", {kEvento}, Campos({kDadosDoESocial, kIncidencias, kRegrasDeCalculo}));
  // Most references use the same column name on both sides; INCIDESOCIALIRRF differs from its
  // target and so names CODIGOINCIRRF as well. Naming twelve columns lets the rows skip the many
  // others.
  evento.Refere("FKEVENTOESTRUTURA", "CODIGOESTRUT", "ESTRUTURA")
      .Refere("FKEVENTOPROCEDIMENTO", "CODIGOPROCED", "PROCEDIMENTO")
      .Refere("FKEVENTOESOCIALEVENTO", "CODIGOEVENTOESOCIAL", "ESOCIALEVENTO")
      .Refere("FKEVENTOESOCIALINCIRRF", "INCIDESOCIALIRRF", "ESOCIALINCIRRF", "CODIGOINCIRRF")
      .Refere("FKEVENTOUSUARIO", "CODIGOUSUARIO", "USUARIO")
      .Linhas(
          "CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALIRRF, DATAINICIAL, CODIGOPROCED, GRAVAREVENTO, EVENTOFORMARBASES, CODIGOUSUARIO, DATAHORALCTO",
          eventos)
      .GatilhosDeHistorico();

  constexpr Campo kMotivoDaAlteracao[] = {{"EVENTOMOTIVOALTERACAO", ftString, 20}, {"ALTERACAOESOCIAL", ftString, 20}};
  // The history repeats what the event says of itself and adds the reason for the change. Event 1
  // was "Ordenado" in sequence 1 and is "Salário" from June 2020 in sequence 2, the name that
  // EVENTO has too. Events other than 1 and 30 have no history here.
  evento
      .Detalhe("EVENTOHISTORICO", "FKEVENTOHISTORICOEVENTO", {{"SEQUENCIA", ftInteger}},
               Campos({kDadosDoESocial, kIncidencias, kMotivoDaAlteracao}), Cascade)
      .Linhas("CODIGOEVENTO, SEQUENCIA, DESCREVENTO, DATAINICIAL, INCIDESOCIALIRRF, INSSMENSAL",
              {{1, 1, "Ordenado", kDesdeSempre, 11, 1},
               {1, 2, "Salário", 2020y / 6 / 1, 11, 1},
               {30, 1, "Férias", kDesdeSempre, 13, 0}});

  // The pair itself is the whole information, so the list of further columns is empty. Events 1
  // and 5 belong to types 1 and 7, event 30 to type 2 alone.
  evento.Detalhe("EVENTOTIPOCALC", "FKEVENTOTIPOCALCEVENTO", {kTipoCalculo}, {}, Cascade)
      .Refere("FKEVENTOTIPOCALCTIPOCALCULO", "CODIGOTIPOCALC", "TIPOCALCULO")
      .Linhas({{1, 1}, {1, 7}, {2, 1}, {5, 1}, {5, 7}, {30, 2}});

  // The start date is in the key, so a company can have several dated settings for one event.
  // RATEIOTIPOAULA is given just for company 2.
  NovaTabela(conv, "EVENTOEMP", {kEmpresa, kEvento, kDataInicial},
             {{"STATUS", ftSmallint}, {"RATEIOTIPOAULA", ftSmallint}})
      .Refere("FKEVENTOEMPEVENTO", "CODIGOEVENTO", "EVENTO", MesmosCampos, Cascade)
      .Linhas({{1, 1, 2018y / 7 / 1, 1}, {2, 1, 2018y / 1 / 1, 1, 1}});
}

}  // namespace

void CriarEventos(TnDMConvBase& conv) {
  CriarEstruturas(conv);
  CriarCatalogo(conv);
}

}  // namespace hublo::sample
