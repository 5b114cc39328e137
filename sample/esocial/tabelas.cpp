/*
 * Creates the eSocial code tables of a sample database: natures, incidences, reasons for leave and
 * dismissal, a calendar of phases, the order of events and system messages. CriarTabelasDoESocial
 * passes one conv to five helpers, which create each table and insert its rows in a single chain.
 * A row gives its values in column order, keys first, and may stop early when the last columns get
 * no value. No table here declares a foreign key to another, so the helpers depend on nothing but
 * conv.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

// The government's code tables. The texts here are short labels, not the official wording.
constexpr Data kInicio = 2014y / 1 / 1;
// Its place differs between the two tables that use it. In ESOCIALEVENTO it comes last and the
// rows stop before it; in ESOCIALINCIRRF it follows the key and takes the label.
constexpr Campo kTexto{"DESCRICAO", ftString, 1000};

void CriarNaturezas(TnDMConvBase& conv) {
  std::vector<Linha> naturezas;
  for (const int codigo : {1000, 1003, 1016, 1017, 1023, 1050, 1099, 1619, 1801, 1810, 2510, 2902,
                           2920, 2999, 3525, 9201, 9203, 9205, 9213, 9219, 9222, 9231, 9299, 9932}) {
    naturezas.push_back({codigo, Format("Natureza %d", codigo), kInicio});
  }
  // The looped codes start on 2014-01-01 with no end date. The second batch adds the two edges of
  // the layout change: 1001 starts on 2021-05-10, and 9209 ends the day before.
  NovaTabela(conv, "ESOCIALEVENTO", {kNaturezaESocial}, {{"NATUREZA", ftString, 255}, kDataInicial, kDataFinal, kTexto})
      .Linhas(naturezas)
      .Linhas({{1001, "Natureza 1001", 2021y / 5 / 10}, {9209, "Natureza 9209", kInicio, 2021y / 5 / 9}});

  // These three codes also exist in ESOCIALEVENTO, here with a label of their own and no dates.
  NovaTabela(conv, "ESOCIALEVENTODOMESTMEI", {{"CODIGOEVENTOESOCIALDOMESTMEI", ftSmallint}},
             {{"DESCRICAODOMESTMEI", ftString, 255}})
      .Linhas({{1619, "Ajuda compensatória"}, {1810, "Transporte"}, {9932, "Acidente de trabalho"}});

  std::vector<Linha> incidencias;
  for (const int codigo : {0, 9, 11, 13, 15, 33, 43, 46, 53}) {
    incidencias.push_back({codigo, Format("Incidência %d", codigo), kInicio});
  }
  // Same row shape as above, but these codes only start on 2021-05-10.
  for (const int codigo : {48, 67, 9046}) {
    incidencias.push_back({codigo, Format("Incidência %d", codigo), 2021y / 5 / 10});
  }
  NovaTabela(conv, "ESOCIALINCIRRF", {{"CODIGOINCIRRF", ftSmallint}}, {kTexto, kDataInicial, kDataFinal})
      .Linhas(incidencias);
}

// 2021-05-10 is the day first announced for the simplified layout.
void CriarMotivos(TnDMConvBase& conv) {
  // The two tables of reasons name their date columns differently from the shared kDataInicial and
  // kDataFinal, hence local fields.
  constexpr Campo kDataInicio{"DATAINICIO", ftDate};
  constexpr Campo kDataTermino{"DATATERMINO", ftDate};

  NovaTabela(conv, "ESOCIALMOTIVOAFASTAMENTO", {{"CODIGOMOTIVOAFASTAMENTO", ftSmallint}},
             {{"DESCRICAOMOTIVOAFASTAMENTO", ftString, 500}, kDataInicio, kDataTermino})
      .Linhas({{1, "Acidente de trabalho", kInicio},
               {6, "Motivo 6", kInicio},
               {14, "Cessão", kInicio, 2021y / 5 / 9},
               {20, "Motivo 20", kInicio, 2021y / 5 / 9},
               {36, "Motivo 36", 2021y / 5 / 10},
               {37, "Suspensão do contrato", 2020y / 4 / 1}});

  NovaTabela(conv, "ESOCIALMOTIVODESLIG", {{"CODIGOMOTIVODESLIG", ftSmallint}},
             {{"DESCRICAOMOTIVODESLIG", ftString, 500}, kDataInicio, kDataTermino})
      .Linhas({{2, "Dispensa sem justa causa", kInicio},
               {11, "Transferência no mesmo grupo", kInicio},
               {12, "Transferência por sucessão", kInicio},
               {15, "Motivo 15", kInicio, 2021y / 5 / 9},
               {29, "Redistribuição", kInicio},
               {37, "Motivo 37", 2021y / 5 / 10}});
}

// Only the production environment has its calendar: nine phases by four types of event.
void CriarFaseamento(TnDMConvBase& conv) {
  constexpr Data kInicioDoTipo[] = {2018y / 1 / 8, 2018y / 3 / 1, 2018y / 5 / 1, 2021y / 6 / 8};

  std::vector<Linha> calendario;
  for (int fase = 1; fase <= 9; ++fase) {
    int tipo = 0;
    // The type is raised before use, so it runs from 1 to 4. Phase 3 with the second date gives
    // {1, 3, 2, 2018-03-01, 2018-03-01}: one date fills both date columns, and all nine phases
    // repeat the same four dates, 36 rows in all.
    for (const Data inicio : kInicioDoTipo) calendario.push_back({1, fase, ++tipo, inicio, inicio});
  }
  NovaTabela(conv, "ESOCIALFASEAMENTO",
             {{"TIPOAMBIENTE", ftSmallint}, {"CODIGOFASEAMENTO", ftSmallint}, {"TIPOEVENTO", ftSmallint}},
             {{"DATAENVIO", ftDate}, {"DATA", ftDate}})
      .Linhas(calendario);
}

void CriarPrecedencia(TnDMConvBase& conv) {
  std::vector<Linha> eventos;
  // The position in the list is the stored order, restarting at 0 for each call: S-3000 gets 0,
  // S-1000 gets 1 and R-1000 gets 0 again. Moving a name renumbers those after it.
  const auto emOrdem = [&](int escrituracao, std::initializer_list<const char*> nomes) {
    int ordem = 0;
    for (const char* nome : nomes) eventos.push_back({escrituracao, nome, ordem++, 0});
  };
  emOrdem(1, {"S-3000", "S-1000", "S-1005", "S-1010", "S-1020", "S-1030", "S-1070", "S-2190", "S-2200",
              "S-2205", "S-2206", "S-2210", "S-2220", "S-2230", "S-2240", "S-2299", "S-1200", "S-1210",
              "S-1250", "S-1299", "S-5001", "S-5002", "S-5003", "S-5011", "S-5012", "S-5013"});
  emOrdem(2, {"R-1000", "R-1070", "R-2010", "R-2020", "R-2030", "R-2040", "R-2050", "R-2060", "R-2070", "R-2098",
              "R-2099", "R-3010", "R-5001", "R-9000"});

  NovaTabela(conv, "ESOCIALPRECED", {{"ESCRITURACAO", ftSmallint}, kEventoESocial},
             {{"ORDEM", ftSmallint}, {"UTILIZANOVAESTRUTURADADOS", ftSmallint}})
      .Linhas(eventos);
}

void CriarMensagens(TnDMConvBase& conv) {
  // DESCRICAO is spelled out because it holds 4000 characters here, against the 1000 of kTexto.
  NovaTabela(conv, "MENSAGEMSISTEMAESOCIAL", {{"CODIGOMSGSISTEMAESOCIAL", ftInteger}},
             {{"STATUSTRANSACAOESOCIAL", ftSmallint}, {"DESCRICAO", ftString, 4000}})
      .Linhas({{3, 99, "Texto já gravado da mensagem 3"}, {9999, 99, "Mensagem que saiu da tabela"}});
}

}  // namespace

void CriarTabelasDoESocial(TnDMConvBase& conv) {
  CriarNaturezas(conv);
  CriarMotivos(conv);
  CriarFaseamento(conv);
  CriarPrecedencia(conv);
  CriarMensagens(conv);
}

}  // namespace hublo::sample
