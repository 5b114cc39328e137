// Santa Catarina's codes from 2023, most of them reversals of credit, and the end of the generic codes they replace.

#include "conversion/shared/anunciadas.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

// The grounds of a reversal, which a legal reference completes.
constexpr std::string_view kPresumido =
    "Estorno do crédito efetivo quando o contribuinte optar pelo crédito presumido. ";
constexpr std::string_view kProporcional =
    "Estorno de crédito da parcela não tributada nas hipóteses em que o crédito é proporcional às saídas tributadas. ";
constexpr std::string_view kTextoProprio{};

/// Its description is the code followed by `motivo` and `texto`.
struct Ajuste {
  CodigoOperacao operacao;
  std::string_view codigo;
  std::string_view motivo;
  std::string_view texto;
  std::string_view classificacao = {};
};

/// A reversal for a presumed credit, which tables 5.1.1 and 5.3 both get: the operation and code in each, and the legal
/// reference that completes the description.
struct EstornoDoPresumido {
  CodigoOperacao operacaoDaApuracao;
  std::string_view codigoDaApuracao;
  CodigoOperacao operacaoDoDocumento;
  std::string_view codigoDoDocumento;
  std::string_view referencia;
};

constexpr EstornoDoPresumido kEstornosDoPresumido[] = {
    // table 5.1.1, table 5.3, legal reference
    {15250, "010009", 15755, "50000006", "(RICMS/SC-01, Anexo 2, Art. 15, X)"},
    {15255, "010010", 15760, "50000007", "TTD 154 (RICMS/SC-01, Anexo 2, Art. 15, XVII)"},
    {15260, "010011", 15765, "50000008", "(RICMS/SC-01, Anexo 2, Art. 15, XXVI)"},
    {15265, "010012", 15770, "50000009", "(RICMS/SC-01, Anexo 2, Art. 15, XXVIII)"},
    {15270, "010013", 15775, "50000010", "(RICMS/SC-01, Anexo 2, Art. 15, XXIX)"},
    {15275, "010014", 15780, "50000011", "TTD 336 (RICMS/SC-01, Anexo 2, Art. 15, XXXI)"},
    {15285, "010015", 15785, "50000012", "TTD 331 (RICMS/SC-01, Anexo 2, Art. 17, III)"},
    {15290, "010016", 15790, "50000013", "(RICMS/SC-01, Anexo 2, Art. 21, IV)"},
    {15295, "010017", 15795, "50000014", "(RICMS/SC-01, Anexo 2, Art. 21, IV)"},
    {15300, "010018", 15800, "50000015", "(RICMS/SC-01, Anexo 2, Art. 21, V)"},
    {15305, "010019", 15805, "50000016", R"((RICMS/SC-01, Anexo 2, Art. 21, VI, alínea "a"))"},
    {15310, "010020", 15810, "50000017", R"(TTD 483 (RICMS/SC-01, Anexo 2, Art. 21, VI, alínea "b"))"},
    {15315, "010021", 15815, "50000018", "(RICMS/SC-01, Anexo 2, Art. 21, VII)"},
    {15320, "010022", 15820, "50000019", "(RICMS/SC-01, Anexo 2, Art. 21, VIII)"},
    {15325, "010023", 15825, "50000020", "TTD 47 (RICMS/SC-01, Anexo 2, Art. 21, IX)"},
    {15330, "010025", 15830, "50000022", "TTD 105 (RICMS/SC-01, Anexo 2, Art. 21, X)"},
    {15335, "010026", 15835, "50000023", "TTD 1077 (RICMS/SC-01, Anexo 2, Art. 21, XII)"},
    {15340, "010027", 15840, "50000024", "(RICMS/SC-01, Anexo 2, Art. 21, XIII)"},
    {15345, "010028", 15845, "50000025", "TTD 350 (RICMS/SC-01, Anexo 2, Art. 21, XIV)"},
    {15355, "010030", 15850, "50000026", "TTD 479 (RICMS/SC-01, Anexo 2, Art. 21, XVI)"},
    {15360, "010031", 15855, "50000027", "(RICMS/SC-01, Anexo 2, Art. 25)"},
    {15365, "010032", 15860, "50000028", "(RICMS/SC-01, Anexo 2, Art. 25)"},
    {15370, "010033", 15865, "50000029", "(RICMS/SC-01, Anexo 2, Art. 52)"},
    {15375, "010034", 15870, "50000030", "TTD 65 (RICMS/SC-01, Anexo 2, Art. 144)"},
    {15380, "010035", 15875, "50000031", "TTD 194 (RICMS/SC-01, Anexo 2, Art. 145)"},
    {15385, "010036", 15880, "50000032", "TTD 71 (RICMS/SC-01, Anexo 2, Art. 146)"},
    {15390, "010037", 15885, "50000033", "TTD 360 (RICMS/SC-01, Anexo 2, Art. 149)"},
    {15395, "010038", 15890, "50000034", "TTD 106 (RICMS/SC-01, Anexo 2, Art. 176)"},
    {15400, "010039", 15895, "50000035", "TTD 375 (RICMS/SC-01, Anexo 2, Art. 196)"},
    {15405, "010040", 15900, "50000036", "TTD 1002 (RICMS/SC-01, Anexo 2, Art. 244)"},
    {15410, "010041", 15905, "50000037", "TTD 1003 (RICMS/SC-01, Anexo 2, Art. 245, I)"},
    {15415, "010042", 15910, "50000038", "TTD 1070 (RICMS/SC-01, Anexo 2, Art. 245, II)"},
    {15420, "010043", 15915, "50000039", "TTD 1005 (RICMS/SC-01, Anexo 2, Art. 245, III)"},
    {15425, "010044", 15920, "50000040", "(RICMS/SC-01, Anexo 2, Art. 246)"},
    {15430, "010045", 15925, "50000041", "TTD 1006 (RICMS/SC-01, Anexo 2, Art. 247, I)"},
    {15435, "010046", 15930, "50000042", "TTD 1009 (RICMS/SC-01, Anexo 2, Art. 248, II)"},
    {15440, "010047", 15935, "50000043", "TTD 1012 (RICMS/SC-01, Anexo 2, Art. 249, II)"},
    {15450, "010048", 15940, "50000044", "TTD 1017 (RICMS/SC-01, Anexo 2, Art. 254, caput)"},
    {15455, "010049", 15945, "50000045", "TTD 1052 (RICMS/SC-01, Anexo 2, Art. 254, § 4º)"},
    {15460, "010050", 15950, "50000046", "TTD 1022 (RICMS/SC-01, Anexo 2, Art. 257)"},
    {15465, "010051", 15955, "50000047", "TTD 1025 (RICMS/SC-01, Anexo 2, Art. 258, II)"},
    {15470, "010052", 15960, "50000048", "TTD 1027 (RICMS/SC-01, Anexo 2, Art. 259, II)"},
    {15475, "010053", 15965, "50000049", "(RICMS/SC-01, Anexo 2, Art. 260, II, a)"},
    {15480, "010054", 15970, "50000050", "(RICMS/SC-01, Anexo 2, Art. 260, II, b)"},
    {15485, "010055", 15975, "50000051", "TTD 1076 (RICMS/SC-01, Anexo 2, Art. 266-A)"},
    {15490, "010056", 15980, "50000052", "(RICMS/SC-01, Anexo 4, Art. 14-B)"},
    {15495, "010057", 15985, "50000053", "(RICMS/SC-01, Anexo 6, Art. 269)"},
};

// Table 5.1.1, besides those.
constexpr Ajuste kEstornosDaApuracao[] = {
    {15350, "010029", kTextoProprio,
     "Estorno de crédito efetivo por ocasião da saída. Operação interestadual de venda a consumidor realizada por internet ou telemarketing (inciso XV do caput do art. 21 do Anexo 2 do RICMS/SC-01)"},
    {15500, "010058", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 7, I)"},
    {15505, "010059", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 7, II)"},
    {15510, "010060", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 7, III)"},
    {15515, "010061", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 7, VI)"},
    {15520, "010062", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 7, IX)"},
    {15525, "010063", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 7, XIII)"},
    {15530, "010064", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 7, XVI)"},
    {15535, "010065", kProporcional, "TTD 494. (RICMS/SC-01, Anexo 2, Art. 7, XVII)"},
    {15540, "010066", kProporcional, "TTD 1031. (RICMS/SC-01, Anexo 2, Art. 7, XVIII)"},
    {15545, "010067", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 7, XIX)"},
    {15550, "010068", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 7, XX)"},
    {15555, "010069", kProporcional, "TTD 1075. (RICMS/SC-01, Anexo 2, Art. 7, XX, c)"},
    {15560, "010070", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 8, I)"},
    {15565, "010071", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 8, II)"},
    {15570, "010072", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 8, III)"},
    {15575, "010073", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 8, VI)"},
    {15580, "010074", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 8, VII)"},
    {15585, "010075", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 8, VIII)"},
    {15590, "010076", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 8, IX)"},
    {15595, "010077", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 8, XII)"},
    {15600, "010078", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 8-B)"},
    {15605, "010079", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 11-A)"},
    {15610, "010080", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 12)"},
    {15615, "010081", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 12-D)"},
    {15620, "010082", kProporcional, "TTD 472. (RICMS/SC-01, Anexo 2, Art. 13, I (§3º))"},
    {15625, "010083", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 13, II)"},
    {15630, "010084", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 13, IV)"},
    {15635, "010085", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 13, V)"},
    {15640, "010086", kProporcional, "TTD 1032. (RICMS/SC-01, Anexo 2, Art. 13, VI)"},
    {15645, "010087", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 30)"},
    {15650, "010088", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 32)"},
    {15655, "010089", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 33, II)"},
    {15660, "010090", kProporcional, "TTD 10. (RICMS/SC-01, Anexo 2, Art. 104, 105 e 106)"},
    {15665, "010091", kProporcional, "TTD 354. (RICMS/SC-01, Anexo 2, Art. 179, I)"},
    {15670, "010092", kProporcional, "TTD 354. (RICMS/SC-01, Anexo 2, Art. 179, II)"},
    {15675, "010093", kProporcional, "TTD 355. (RICMS/SC-01, Anexo 2, Art. 180)"},
    {15680, "010094", kProporcional, "TTD 357. (RICMS/SC-01, Anexo 2, Art. 183)"},
    {15685, "010095", kProporcional, "TTD 359. (RICMS/SC-01, Anexo 2, Art. 184, §2º)"},
    {15690, "010096", kProporcional, "(RICMS/SC-01, Anexo 2, Art. 188-A)"},
    {15695, "010097", kProporcional, "TTD 487. (RICMS/SC-01, Anexo 2, Art. 228, I)"},
    {15700, "010098", kProporcional, "TTD 487. (RICMS/SC-01, Anexo 2, Art. 228, II)"},
    {15705, "010099", kProporcional, "TTD 487. (RICMS/SC-01, Anexo 2, Art. 228, III)"},
    {15710, "010100", kProporcional, "TTD 498. (RICMS/SC-01, Anexo 2, Art. 232-A)"},
    {15715, "010101", kProporcional, "TTD 1007. (RICMS/SC-01, Anexo 2, Art. 247, II)"},
    {15720, "010102", kProporcional, "TTD 1010. (RICMS/SC-01, Anexo 2, Art. 248, III)"},
    {15725, "010103", kProporcional, "TTD 1034. (RICMS/SC-01, Anexo 6, Art. 379-A)"},
    {15730, "010104", kPresumido, R"(RICMS/SC-01, Anexo 2, Art. 21, VI, alínea "b")"},
    {15735, "030010", kTextoProprio,
     "Estorno de débitos – serviços não medidos de televisão por assinatura via satélite – Convênio ICMS nº 52/2005",
     "DCIP T4 27"},
};

// Table 5.3, besides those.
constexpr Ajuste kDcipDoDocumento[] = {
    {15740, "10000112", kTextoProprio,
     "Crédito Presumido, em substituição aos créditos efetivos do imposto, nas saídas de produtos industrializados em cuja fabricação houver sido utilizado material reciclável correspondente a, no mínimo, 50% (cinquenta por cento) da composição da",
     "DCIP T3 162"},
    {15745, "10000113", kTextoProprio,
     R"(Crédito Presumido. ICMS. Nas saídas de peixes, crustáceos ou moluscos, promovidas por outros estabelecimentos, exceto varejistas, calculado sobre o valor do imposto devido pela operação própria. RICMS/SC-01, Anexo 2, Art. 21, VI, alínea "b")",
     "DCIP T3 145"},
    {15750, "20000010", kTextoProprio,
     "Estorno de débito, diante da devolução de mercadoria saída com o crédito presumido do TTD 478, para anular o estorno do crédito da entrada quando promovido pela regra do Anexo 2, art. 23, §4º do RICMS/SC-01",
     "DCIP T4 27"},
};

// Its reference has a pair of parentheses more than that of 15730 in table 5.1.1.
constexpr Ajuste kEstornosDoDocumento[] = {
    {15990, "50000054", kPresumido, R"((RICMS/SC-01, Anexo 2, Art. 21, VI, alínea "b"))"},
};

// Most of the codes end with 2022.
constexpr Data kFimDe2022 = 2022y / 12 / 31;

constexpr FimDeAjuste kFins[] = {
    {15075, DoCodigo("003999", "SC", Seq{1}), kFimDe2022},    {569, DoCodigo("010004", "SC", Seq{1}), kFimDe2022},
    {1965, DoCodigo("020041", "SC", Seq{2}), 2022y / 5 / 31}, {15080, DoCodigo("023001", "SC", Seq{1}), kFimDe2022},
    {15085, DoCodigo("023999", "SC", Seq{1}), kFimDe2022},    {57115, DoCodigo("040001", "SC", Seq{1}), 2022y / 2 / 28},
    {15090, DoCodigo("043001", "SC", Seq{1}), kFimDe2022},    {57250, DoCodigo("120015", "SC", Seq{1}), kSemFim},
    {57130, DoCodigo("020074", "SC", Seq{1}), kSemFim},       {583, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},
    {586, DoCodigo("039999", "SC", Seq{1}), kFimDe2022},      {1801, DoCodigo("039999", "SC", Seq{1}), kFimDe2022},
    {1803, DoCodigo("039999", "SC", Seq{1}), kFimDe2022},     {1804, DoCodigo("039999", "SC", Seq{1}), kFimDe2022},
    {1853, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},     {1855, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},
    {1857, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},     {1858, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},
    {1860, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},     {1861, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},
    {1862, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},     {1864, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},
    {1866, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},     {1868, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},
    {1870, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},     {1877, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},
    {1884, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},     {1885, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},
    {1886, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},     {1887, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},
    {1889, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},     {1890, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},
    {1891, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},     {1893, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},
    {1894, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},     {1895, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},
    {1896, DoCodigo("029999", "SC", Seq{2}), kFimDe2022},     {1906, DoCodigo("029999", "SC", Seq{2}), kFimDe2022},
    {1909, DoCodigo("029999", "SC", Seq{2}), kFimDe2022},     {1917, DoCodigo("029999", "SC", Seq{3}), kFimDe2022},
    {1928, DoCodigo("029999", "SC", Seq{2}), kFimDe2022},     {1929, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},
    {1930, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},     {1934, DoCodigo("029999", "SC", Seq{2}), kFimDe2022},
    {1936, DoCodigo("029999", "SC", Seq{2}), kFimDe2022},     {1959, DoCodigo("029999", "SC", Seq{2}), kFimDe2022},
    {1966, DoCodigo("029999", "SC", Seq{2}), kFimDe2022},     {1967, DoCodigo("029999", "SC", Seq{2}), kFimDe2022},
    {1968, DoCodigo("029999", "SC", Seq{2}), kFimDe2022},     {1975, DoCodigo("029999", "SC", Seq{2}), kFimDe2022},
    {1979, DoCodigo("029999", "SC", Seq{2}), kFimDe2022},     {1980, DoCodigo("029999", "SC", Seq{2}), kFimDe2022},
    {1985, DoCodigo("029999", "SC", Seq{1}), kFimDe2022},     {1989, DoCodigo("039999", "SC", Seq{1}), kFimDe2022},
    {1990, DoCodigo("039999", "SC", Seq{1}), kFimDe2022},     {1991, DoCodigo("039999", "SC", Seq{1}), kFimDe2022},
    {15013, DoCodigo("039999", "SC", Seq{1}), kFimDe2022},    {1952, DoCodigo("10000007", "SC", Seq{5}), kSemFim},
    {1952, DoCodigo("10000007", "SC", Seq{4}), kSemFim},      {1870, DoCodigo("10000043", "SC", Seq{2}), kSemFim},
    {57085, DoCodigo("10000049", "SC", Seq{1}), kSemFim},     {1853, DoCodigo("10000064", "SC", Seq{2}), kFimDe2022},
    {11424, DoCodigo("11000003", "SC", Seq{5}), kSemFim},     {15061, DoCodigo("23000001", "SC", Seq{1}), kFimDe2022},
    {15215, DoCodigo("50000003", "SC", Seq{1}), kFimDe2022},  {15215, DoCodigo("50000003", "SC", Seq{2}), kFimDe2022},
    {15062, DoCodigo("53000001", "SC", Seq{1}), kFimDe2022},  {15063, DoCodigo("53001001", "SC", Seq{1}), kFimDe2022},
    {15220, DoCodigo("63000999", "SC", Seq{1}), kFimDe2022},  {15225, DoCodigo("73000999", "SC", Seq{1}), kFimDe2022},
    {15045, DoCodigo("70000011", "SC", Seq{1}), kSemFim},     {11970, DoCodigo("71000002", "SC", Seq{1}), kSemFim},
};

void CriarAjustes(TnDMConvBase& conv, const ModeloDeOperacao& modelo, std::span<const Ajuste> ajustes) {
  for (const auto& [operacao, codigo, motivo, texto, classificacao] : ajustes) {
    CriarOperacoes(conv, modelo,
                   {{operacao, codigo, 2023y / 1 / 1, Format("SC%s - %s%s", codigo, motivo, texto), classificacao}},
                   SemAnuncio);
  }
}

/// One table's reversals for presumed credits, given by the members that hold its operation and code, and then the
/// table's other reversals.
std::vector<Ajuste> ComOsDoPresumido(CodigoOperacao EstornoDoPresumido::*operacao,
                                     std::string_view EstornoDoPresumido::*codigo, std::span<const Ajuste> outros) {
  std::vector<Ajuste> ajustes;
  for (const EstornoDoPresumido& estorno : kEstornosDoPresumido) {
    ajustes.push_back({estorno.*operacao, estorno.*codigo, kPresumido, estorno.referencia});
  }
  ajustes.insert(ajustes.end(), outros.begin(), outros.end());
  return ajustes;
}

}  // namespace

void CriarEstornosDaApuracaoSC(TnDMConvBase& conv) {
  const auto estornos = ComOsDoPresumido(&EstornoDoPresumido::operacaoDaApuracao, &EstornoDoPresumido::codigoDaApuracao,
                                         kEstornosDaApuracao);
  conv.Reconectar();
  conv.IncProgresso("Criando Operações ICMS - SC - Tabela 5.1.1 Sped Fiscal...");
  EmTransacao(conv, [&] { CriarAjustes(conv, {"SC", kGrupoAjustesSC, LancaOutraOpe, kAjusteDaApuracao}, estornos); });
}

void CriarAjustesDeDocumentoSC(TnDMConvBase& conv) {
  const auto estornos = ComOsDoPresumido(&EstornoDoPresumido::operacaoDoDocumento,
                                         &EstornoDoPresumido::codigoDoDocumento, kEstornosDoDocumento);
  conv.Reconectar();
  conv.IncProgresso("Criando Operações ICMS - SC - Tabela 5.3 ...");
  EmTransacao(conv, [&] {
    CriarAjustes(conv, {"SC", kGrupoDcipSC, LancaOpeCompl, kAjusteDoDocumento}, kDcipDoDocumento);
    CriarAjustes(conv, {"SC", kGrupoAjustesSC, LancaOpeCompl, kAjusteDoDocumento}, estornos);
  });
}

void AlterarDatasFimSC(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alteração Data Fim Operações ICMS - SC - Tabela 5.1.1 e 5.3 ...");
  EmTransacao(conv, [&] {
    for (const FimDeAjuste& fim : kFins) AlterarDataFim(conv, fim);
  });
}

}  // namespace hublo
