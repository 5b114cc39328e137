/*
 * Builds the sample tables for fiscal operations: groups, operations with their adjustments and
 * ECF entries, and the RS annexes, filled with fixed rows. CriarOperacoesFiscais runs its three
 * steps in the order in which the tables point at each other: operations refer to groups, and an
 * annex row refers to an operation. CriarOperacoes keeps the handle of OPERACAOFIS and hands it to
 * CriarAjustes and CriarLinhasDaEcf, which hang detail tables on it. A detail row begins with the
 * key of its parent row, so the codes in the lists must match rows inserted earlier.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

// Usual first day of validity in the adjustments and the ECF rows. The few rows that start
// earlier, in 2009 or 2014, write their date out.
constexpr Data kInicio = 2015y / 1 / 1;

// Rows give code, description, state and municipality in that order and may stop early: group 6
// names no state, group 13 names SC, and no row names a municipality. OPERACAOFIS refers to these
// codes, so one that is used there can't be dropped or renumbered here alone.
void CriarGrupos(TnDMConvBase& conv) {
  NovaTabela(conv, "GRUOPERACAOFIS", {{"CODIGOGRUOPERACAOFIS", ftSmallint}},
             {{"DESCRGRUOPERACAOFIS", ftString, 100}, kEstado, kMunicipio})
      .Linhas({{6, "Substituição Tributária"},
               {8, "ISS"},
               {13, "DIME/SC", "SC"},
               {16, "DCIP/SC", "SC"},
               {17, "Apuração da Substituição Tributária"},
               {20, "ICMS/RS", "RS"},
               {21, "ICMS"},
               {25, "Ajustes ICMS/SP", "SP"},
               {27, "Simples Nacional"},
               {41, "Ajustes ICMS/SC", "SC"},
               {42, "Ajustes ICMS/AP", "AP"},
               {43, "Ajustes ICMS/PA", "PA"},
               {48, "ICMS/RN", "RN"},
               {49, "Ajustes ICMS/RN", "RN"},
               {53, "ICMS/MG", "MG"},
               {54, "Ajustes de Documento ICMS/MA", "MA"},
               {57, "Ajustes ICMS/MG", "MG"},
               {58, "Ajustes ICMS/MT", "MT"},
               {59, "ICMS/BA", "BA"},
               {60, "Ajustes de Documento ICMS/RJ", "RJ"},
               {61, "Ajustes ICMS/BA", "BA"},
               {64, "Ajustes ICMS/PE", "PE"},
               {65, "Ajustes de Apuração ICMS/RJ", "RJ"},
               {67, "Ajustes de Apuração ICMS/MA", "MA"},
               {68, "ICMS/DF", "DF"},
               {69, "Ajustes ICMS/GO", "GO"},
               {71, "ECF"},
               {73, "Ajustes ICMS/ES", "ES"},
               {75, "Ajustes ICMS/MS", "MS"},
               {78, "Ajustes ICMS/PR", "PR"},
               {85, "Benefícios ICMS/PR", "PR"}});
}

// Names a group once for many operation codes. OperacoesSemTexto unpacks it by position, so the
// order of the two members matters both to its list and to its loop.
struct OperacoesDoGrupo {
  int grupo;
  std::vector<int> codigos;
};

// Operations that later releases add adjustments to, end, rename or remove. Only their codes matter here.
std::vector<Linha> OperacoesSemTexto() {
  // Each group used here needs its row in CriarGrupos, and an operation code may stand only once
  // in the whole list, since it is the key of OPERACAOFIS. Later steps count on these codes:
  // without 93375, for instance, the ECF row of that operation would have no parent.
  const OperacoesDoGrupo grupos[] = {
      {6, {911, 11535, 11536, 11537, 11538, 11650, 11676, 11925, 11974}},
      {16, {1809, 1810, 1811, 1816, 1868, 1870, 1878, 1879, 1881, 1897, 1917, 1940, 1964, 1970, 57075, 57305}},
      {20, {1505, 1528, 11482, 18009, 18144, 18172, 18338, 18437, 18997, 74614}},
      {21, {567, 568, 576, 27110, 27115}},
      {25, {11705, 11706, 11715, 11720, 11730, 17130, 17226, 17227, 17228, 17229, 17238, 17243,
            17248, 17253, 17258, 17263, 17268, 17273, 17278, 17283, 17288, 17293, 17298, 17303,
            17308, 17313, 17315, 17318, 17470, 17510, 17625, 17626, 17695, 17710, 17723, 17725,
            17730, 17735, 17740, 17745, 17750, 17755, 17760, 17765, 17770, 17775, 17780, 17785}},
      {27, {2610, 2640, 2649, 2659, 2679, 2772}},
      {41, {15025, 15075, 15125, 15130, 15240}},
      {57, {23163, 28140, 28237, 28540}},
      {58, {29748, 29875}},
      {60, {31970, 79496}},
      {61, {32150}},
      {64, {35450}},
      {65, {36005, 36575}},
      {68, {104225, 104230, 104235, 104245, 104340, 104345, 104350, 104360, 104455, 104460,
            104465, 104475, 104580, 104585, 104590, 104600, 104705, 104710, 104715, 104725}},
      {69, {39240, 39861, 39918, 39990}},
      {71, {93375, 93380}},
      {78, {66000, 66060}},
  };
  std::vector<Linha> linhas;
  for (const auto& [grupo, codigos] : grupos) {
    // Flattens the groups into one row per code, in the column order of OPERACAOFIS: 911 in group
    // 6 becomes {911, "Operação 911", 6, "0", "0", "1"}. Of the three flags only LANCAOUTRAOPE,
    // the last, is set, and CLASSIFOPERACAOFIS is left out.
    for (const int codigo : codigos) linhas.push_back({codigo, Format("Operação %d", codigo), grupo, "0", "0", "1"});
  }
  return linhas;
}

// Rows hold operation, sequence, TIPOAJUSTE, first and last day, adjustment code and state. The
// sequence completes the key because one operation can carry the same code twice: 1505 has
// "020005" as type 1 and again as type 6. It need not start at 1: 1878 has only a 2, and 18144
// only a 3. The code is text, so that leading zeros survive, as in "010003".
void CriarAjustes(const Tabela& operacao) {
  // The sample mixes open and ended adjustments, even within one operation: for 18009 the
  // sequences 1 and 2 have kSemFim as their last day, while sequence 3 ends on 31 March 2021.
  operacao
      .Detalhe("OPERACAOFISAJUSTE", "FKOPERACAOFISAJUSTEOPERACAO", {kSeq},
               {{"TIPOAJUSTE", ftSmallint}, kDataInicial, kDataFinal, {"CODIGOAJUSTE", ftString, 20}, kEstado})
      .Linhas({
          {568, 1, 2, kInicio, kSemFim, "010003", "SC"},
          {576, 1, 2, kInicio, 2020y / 12 / 31, "020003", "SC"},
          {1505, 1, 1, kInicio, 2020y / 12 / 31, "020005", "RS"},
          {1505, 2, 6, kInicio, 2020y / 12 / 31, "020005", "RS"},
          {1528, 1, 2, kInicio, kSemFim, "020126", "RS"},
          {1811, 1, 1, kInicio, kSemFim, "10000999", "SC"},
          {1868, 1, 2, kInicio, kSemFim, "029999", "SC"},
          {1868, 2, 1, kInicio, kSemFim, "10000033", "SC"},
          {1870, 1, 2, kInicio, kSemFim, "029999", "SC"},
          {1870, 2, 1, kInicio, kSemFim, "10000043", "SC"},
          {1878, 2, 1, kInicio, 2020y / 12 / 31, "10000040", "SC"},
          {1881, 1, 1, kInicio, kSemFim, "10000036", "SC"},
          {1881, 2, 6, kInicio, kSemFim, "10000036", "SC"},
          {1897, 1, 2, kInicio, kSemFim, "020033", "SC"},
          {1940, 1, 2, kInicio, kSemFim, "020035", "SC"},
          {1940, 2, 1, kInicio, 2020y / 12 / 31, "10000035", "SC"},
          {1970, 1, 2, kInicio, 2020y / 12 / 31, "020051", "SC"},
          {11482, 1, 1, kInicio, kSemFim, "41009703", "RS"},
          {11482, 2, 6, kInicio, kSemFim, "41009703", "RS"},
          {11925, 1, 3, kInicio, kSemFim, "120001", "DF"},
          {15075, 1, 2, kInicio, kSemFim, "003999", "SC"},
          {15125, 1, 15, kInicio, 2020y / 12 / 31, "044001", "SC"},
          {15130, 1, 2, kInicio, kSemFim, "000004", "SC"},
          {18009, 1, 1, kInicio, kSemFim, "99999009", "RS"},
          {18009, 2, 6, kInicio, kSemFim, "99999009", "RS"},
          {18009, 3, 7, kInicio, 2021y / 3 / 31, "051009", "RS"},
          {18144, 3, 7, kInicio, 2021y / 3 / 31, "051408", "RS"},
          {18172, 3, 7, kInicio, 2021y / 3 / 31, "051608", "RS"},
          {18338, 1, 1, kInicio, kSemFim, "99999338", "RS"},
          {18338, 2, 6, kInicio, kSemFim, "99999338", "RS"},
          {18338, 3, 7, kInicio, kSemFim, "052338", "RS"},
          {18437, 1, 1, kInicio, kSemFim, "40001113", "RS"},
          {18997, 1, 7, kInicio, 2021y / 3 / 31, "051007", "RS"},
          {23163, 1, 2, kInicio, kSemFim, "020002", "MG"},
          {28140, 1, 2, 2009y / 1 / 1, kSemFim, "020003", "MG"},
          {28237, 1, 1, kInicio, kSemFim, "10000999", "MG"},
          {28540, 1, 5, kInicio, kSemFim, "01", "MG"},
          {29748, 1, 2, kInicio, kSemFim, "001002", "MT"},
          {29748, 2, 1, kInicio, kSemFim, "70000001", "MT"},
          {29748, 3, 6, kInicio, kSemFim, "70000001", "MT"},
          {29875, 1, 7, kInicio, 2020y / 12 / 31, "001041", "MT"},
          {31970, 1, 1, kInicio, kSemFim, "10000001", "RJ"},
          {32150, 1, 2, 2009y / 1 / 1, kSemFim, "020001", "BA"},
          {35450, 1, 2, kInicio, kSemFim, "020001", "PE"},
          {36005, 1, 2, kInicio, kSemFim, "000001", "RJ"},
          {36575, 1, 2, kInicio, kSemFim, "030001", "RJ"},
          {39240, 1, 2, kInicio, kSemFim, "040001", "GO"},
          {39918, 1, 2, kInicio, 2020y / 12 / 31, "020018", "GO"},
          {39990, 1, 5, kInicio, kSemFim, "090001", "GO"},
          {57075, 1, 1, kInicio, kSemFim, "10000066", "SC"},
          {66000, 1, 2, kInicio, kSemFim, "020001", "PR"},
          {66060, 1, 2, kInicio, 2019y / 12 / 31, "020021", "PR"},
          {79496, 1, 1, kInicio, kSemFim, "10001002", "RJ"},
          {79496, 2, 6, kInicio, kSemFim, "10001002", "RJ"},
          {104225, 1, 7, kInicio, kSemFim, "000016", "DF"},
          {104235, 1, 7, kInicio, kSemFim, "000018", "DF"},
      });
}

// Adds two more details to OPERACAOFIS, of which OPERACAOFISORDEM gets no rows. The operations
// named in the ECF rows come from both sources in CriarOperacoes: the first four codes from its
// written list, 93375 and 93380 from OperacoesSemTexto.
void CriarLinhasDaEcf(const Tabela& operacao) {
  constexpr std::string_view kValidador = "ECFv0.08.008_Beta";

  operacao.Detalhe("OPERACAOFISORDEM", "FKOPERACAOFISORDEMOPERACAO", {kDataInicial, {"LAYOUT", ftString, 50}},
                   {{"ORDEM", ftInteger}});

  // The key is operation, COMPETENCIA and validator version, which lets 45045 appear twice, for
  // 2014 and for 2015. The Null in the rows of 42902 and 45038 skips TIPO, so that the text after
  // it lands in FORMULA. A formula is stored as text and written with a decimal comma, as in
  // "P200(2) * 0,016".
  operacao
      .Detalhe("ECFOPERACAOFIS", "FKECFOPERACAOFISOPERACAO",
               {{"COMPETENCIA", ftDate}, {"VERSAOVALIDADOR", ftString, 30}},
               {{"CODIGOLANCAMENTO", ftString, 20},
                {"TIPO", ftString, 3},
                {"FORMULA", ftString, 1000},
                {"TIPOLANCAMENTO", ftString, 3}})
      .Linhas({{42902, kInicio, kValidador, "92", Null, "M300(91)"},
               {43555, kInicio, kValidador, "134"},
               {45038, kInicio, kValidador, "10", Null, "P200(2) * 0,016"},
               {45045, 2014y / 1 / 1, kValidador, "8"},
               {45045, kInicio, kValidador, "8"},
               {93375, kInicio, kValidador, "216.1"},
               {93380, kInicio, kValidador, "216.2"}});
}

void CriarOperacoes(TnDMConvBase& conv) {
  const Tabela operacao = NovaTabela(conv, "OPERACAOFIS", {kOperacao},
                                     {{"DESCROPERACAOFIS", ftString, 500},
                                      {"CODIGOGRUOPERACAOFIS", ftSmallint},
                                      SimNao("LANCACFOP"),
                                      SimNao("LANCAOPECOMPL"),
                                      SimNao("LANCAOUTRAOPE"),
                                      {"CLASSIFOPERACAOFIS", ftString, 50}});
  // The four written rows stop after the group and so give no values for the three flags, unlike
  // the generated rows, which set them. All of these rows must be in before the two calls below,
  // whose detail rows name them.
  operacao.Refere("FKOPERACAOFISGRUPO", "CODIGOGRUOPERACAOFIS", "GRUOPERACAOFIS")
      .Linhas({{42902, "Outras adições", 71},
               {43555, "Arrendamento mercantil", 71},
               {45038, "Resultado presumido", 71},
               {45045, "Receita bruta sujeita a 38,4%", 71}})
      .Linhas(OperacoesSemTexto());

  CriarAjustes(operacao);
  CriarLinhasDaEcf(operacao);
}

void CriarAnexosDoRS(TnDMConvBase& conv) {
  // After Detalhe the chain goes on with the detail table, so the last reference and the last row
  // belong to ANEXORSOPERACAOFIS. Its {501, 7, 18997} ties the annex of type 501 and code 7 to
  // operation 18997, which OperacoesSemTexto supplies in group 20.
  NovaTabela(conv, "ANEXORS", {{"TIPOANEXO", ftSmallint}, {"CODIGOANEXO", ftSmallint}}, {{"DESCRANEXO", ftString, 255}})
      .Linhas({{3, 160, "Crédito presumido 160"},
               {3, 161, "Crédito presumido 161"},
               {15, 2, "Outros débitos 2"},
               {501, 7, "Isenção 7"}})
      .Detalhe("ANEXORSOPERACAOFIS", "FKANEXORSOPERACAOFISANEXO", {kOperacao})
      .Refere("FKANEXORSOPERACAOFISOPERACAO", "CODIGOOPERACAOFIS", "OPERACAOFIS")
      .Linhas({{501, 7, 18997}});

  // Created without rows. Beside its key and CODIGOOBS it holds the same three columns twice, once
  // ending in VA and once in VB.
  NovaTabela(conv, "ANEXORSAJUSTESPED", {kEmpresa, kSeq},
             {{"CODIGOOBS", ftString, 6},
              {"TIPOANEXOVA", ftSmallint},
              {"ANEXOVA", ftSmallint},
              {"OPERACAOAJUSTEVA", ftFMTBcd, 10},
              {"TIPOANEXOVB", ftSmallint},
              {"ANEXOVB", ftSmallint},
              {"OPERACAOAJUSTEVB", ftFMTBcd, 10}});
}

}  // namespace

void CriarOperacoesFiscais(TnDMConvBase& conv) {
  CriarGrupos(conv);
  CriarOperacoes(conv);
  CriarAnexosDoRS(conv);
}

}  // namespace hublo::sample
