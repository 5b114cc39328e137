// Rio Grande do Sul. Some of these changes correct what an earlier one wrote; being updates, they also reach a database
// that had those rows before.

#include "conversion/shared/anexos_rs.h"
#include "conversion/shared/anunciadas.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kCriandoDaInstrucao37 = "Criando Operações ICMS - RS - Instrução Normativa 37/2021...";
constexpr std::string_view kAtualizandoAjustesEAnexos =
    "Inserindo/Atualizando Códigos Operações Ajuste e Anexos ICMS/RS...";

constexpr ModeloDeOperacao kRegistro1200{"RS", kGrupoIcmsRS, NaoLanca, kControleDeCredito, "Registro 1200"};

constexpr OperacaoDeAjuste kCreditosExtraApuracao[] = {
    // operation, code, first day, description
    {74800,
     "090000",
     2021y / 1 / 1,
     "Créditos extra-apuração (registro 1200) - créditos provenientes do Ajuste-ST acumulados em dezembro/2020 ou antes - IN DRP n° 045/98, Título I, subitem 19.4-A.2.2",
     {},
     {},
     2021y / 1 / 31},
    {74805, "090001", 2021y / 1 / 1,
     R"(Créditos extra-apuração (registro 1200) - créditos provenientes do Ajuste-ST acumulados no período (acumulados na própria competência) - IN DRP n° 045/98, Título I, subitem 19.4-A.2, "b", número 3)"},
    {74810, "090002", 2021y / 2 / 1,
     R"(Créditos extra-apuração (registro 1200) - créditos provenientes do Ajuste-ST acumulados por dois períodos de apuração consecutivos - IN DRP n° 045/98, Título I, subitem 19.4-A.2.3, "a")"},
    {74815, "090003", 2021y / 3 / 1,
     R"(Créditos extra-apuração (registro 1200) - créditos provenientes do Ajuste-ST acumulados por três períodos de apuração consecutivos - IN DRP n° 045/98, Título I, subitem 19.4-A.2.3, "b")"},
    {74820, "090004", 2021y / 4 / 1,
     R"(Créditos extra-apuração (registro 1200) - créditos provenientes do Ajuste-ST acumulados por mais de três períodos de apuração consecutivos - livres pra cedência - IN DRP n° 045/98, Título I, subitem 19.4-A.2.3, "c")"},
    {74825, "090005", 2021y / 5 / 1,
     R"(Créditos extra-apuração (registro 1200) - créditos provenientes do Ajuste-ST, recebidos por cedência, excedentes ao valor passível de utilização dentro da competência informada - IN DRP n° 045/98, Título I, subitem 19.5.4.3, "b", número 1)"},
    {74830, "090026", 2012y / 1 / 1,
     "Créditos extra-apuração (registro 1200) - créditos recebidos por transferência não disponíveis para a utilização"},
};

// The ways in which such a credit comes into the assessment.
constexpr OperacaoDeAjuste kUsosDeCredito[] = {
    {74835, "01", 2012y / 1 / 2,
     R"(RS01 - Transferência do crédito controlado extra-apuração para a apuração com base no RICMS, Livro I, art. 37, §2°, "d", 2, Nota 01, a, 1)"},
    {74840, "02", 2012y / 1 / 2,
     R"(RS02 - Transferência do crédito controlado extra-apuração para a apuração com base no RICMS, Livro I, art. 37, §2°, "d", 2, Nota 01, a, 2)"},
    {74845, "03", 2012y / 1 / 2,
     R"(RS03 - Transferência do crédito controlado extra-apuração para a apuração com base no RICMS, Livro I, art. 37, §2°, "d", 2, Nota 01, b)"},
    {74847, "04", 2012y / 1 / 2,
     R"(RS04 - Transferência do crédito controlado extra-apuração para a apuração com base no RICMS, Livro I, art. 37, §2°, "d", 2, Nota 02)"},
    {74850, "05", 2012y / 1 / 2,
     R"(RS05 - Transferência do crédito controlado extra-apuração para a apuração com base no RICMS, Livro I, art. 37, §2°, "d", 2, Nota 05, a)"},
    {74855, "06", 2012y / 1 / 2,
     R"(RS06 - Transferência do crédito controlado extra-apuração para a apuração com base no RICMS, Livro I, art. 37, §2°, "d", 2, Nota 05, b)"},
    {74860, "07", 2012y / 1 / 2,
     R"(RS07 - Transferência do crédito controlado extra-apuração para a apuração com base no RICMS, Livro I, art. 37, §2°, "d", 2, Nota 07)"},
    {74865, "08", 2012y / 1 / 2,
     R"(RS08 - Transferência do crédito controlado extra-apuração para a apuração com base no RICMS, Livro I, art. 37, §2°, "d", 2, Nota 08)"},
    {74870, "09", 2012y / 1 / 2,
     R"(RS09 - Transferência do crédito controlado extra-apuração para a apuração com base no RICMS, Livro I, art. 37, §2°, "d", 2, Nota 09)"},
    {74875, "10", 2012y / 1 / 2,
     R"(RS10 - Transferência do crédito controlado extra-apuração para a apuração com base no RICMS, Livro I, art. 37, §2°, "d", 2, Nota 10)"},
    {74880, "11", 2012y / 1 / 1,
     "RS11 - Transferência do crédito controlado extra-apuração para a apuração com base no RICMS, Livro I, art. 37, §8°"},
    {74885, "12", 2012y / 1 / 1,
     "RS12 - Transferência do crédito controlado extra-apuração para a apuração com base no RICMS, Livro I, art. 37, §10"},
    {74890, "13", 2021y / 2 / 1,
     "RS13 - Transferência do crédito controlado extra-apuração para a apuração com base na IN DRP n° 045/98, Título I, subitem 19.4-A.2.3.1"},
    {74895, "14", 2012y / 5 / 1,
     R"(RS14 - Transferência do crédito controlado extra-apuração para a apuração com base na IN DRP n° 045/98, Título I, subitem 19.5.4.1, "a", número 2)"},
    {74900, "15", 2012y / 6 / 1,
     R"(RS15 - Transferência do crédito controlado extra-apuração para a apuração com base na IN DRP n° 045/98, Título I, subitem 19.5.4.3.1, "b")"},
};

constexpr OperacaoDeAjuste kDebitosECreditos[] = {
    // operation, code, first day, description, classification
    {75021, "000565", 2021y / 5 / 1,
     R"(Débitos por saídas - déb. total ICMS próp. das oper. no período de apuração considerando o total mensal para o adic. de alíq. AMPARA/RS, ref. NFC-e (65) que teve a escr. na EFD dispensada conf.previsto na IN DRP n 045/98 Tít. I Cap. LI subitem 1.4.1 "a" 1)",
     "Débito por Saídas"},
    {75022, "001519", 2021y / 5 / 1,
     "Outros Débitos - valores informados no código 19 do anexo XV da GIA, por contribuinte submetido ao REF, para lançamento de débito cujo estorno tenha sido lançado por meio do código RS031413 na EFD da competência imediatamente anterior",
     "Outros Débitos"},
    {75023, "031413", 2021y / 5 / 1,
     "Outros Créditos - valores informados código 13 anexo XIV da GIA por contribuinte submetido ao REF para estornar déb escrit NFC-e quando o venc ocorre no mês subsequente (RICMS Livro I art. 46 § 1º NOTA) relativo lançamento RS001519 na EFD comp subsequente",
     "Outros Créditos"},
};

constexpr OperacaoDeAjuste kDebitosST[] = {
    {75024, "102705", 2023y / 1 / 1,
     "Outros débitos de ICMS ST - outros débitos de responsabilidade por Substituição Tributária (exceto diferimento), não previstos nos códigos RS100705 e RS101705, especificando brevemente, no campo 03 (DESCR_COMPL_AJ), a descrição para o débito",
     "Outros débitos ST"},
};

/// A new first day for all of an operation's rows that have this adjustment code.
struct InicioDeAjuste {
  CodigoOperacao operacao;
  std::string_view codigo;
  Data inicio;
};

constexpr FimDeAjuste kFinsDeBeneficios[] = {
    {74763, DoCodigo("051684", "RS"), 2024y / 4 / 30},  {74687, DoCodigo("051683", "RS"), 2024y / 4 / 30},
    {74662, DoCodigo("052449", "RS"), 2022y / 9 / 30},  {74652, DoCodigo("051008", "RS"), 2023y / 12 / 31},
    {74644, DoCodigo("051163", "RS"), 2022y / 9 / 30},  {74625, DoCodigo("051654", "RS"), 2023y / 3 / 31},
    {18997, DoCodigo("051007", "RS"), 2023y / 12 / 31}, {18883, DoCodigo("051677", "RS"), 2022y / 9 / 30},
    {18379, DoCodigo("052444", "RS"), 2022y / 6 / 30},  {18378, DoCodigo("052443", "RS"), 2022y / 6 / 30},
    {18376, DoCodigo("052441", "RS"), 2022y / 6 / 30},  {18374, DoCodigo("052439", "RS"), 2022y / 6 / 30},
    {18373, DoCodigo("052438", "RS"), 2022y / 9 / 30},  {18372, DoCodigo("052437", "RS"), 2022y / 9 / 30},
    {18370, DoCodigo("052435", "RS"), 2022y / 6 / 30},  {18368, DoCodigo("052433", "RS"), 2022y / 6 / 30},
    {18367, DoCodigo("052432", "RS"), 2022y / 6 / 30},  {18360, DoCodigo("052425", "RS"), 2022y / 6 / 30},
    {18356, DoCodigo("052421", "RS"), 2022y / 9 / 30},  {18327, DoCodigo("052128", "RS"), 2021y / 3 / 31},
    {18219, DoCodigo("051801", "RS"), 2022y / 6 / 30},  {18144, DoCodigo("051408", "RS"), 2024y / 4 / 30},
};

constexpr FimDeAjuste kFinsDeTransferencias[] = {
    {18437, DoCodigo("40001113", "RS"), 2022y / 12 / 31}, {18438, DoCodigo("40002113", "RS"), 2022y / 12 / 31},
    {18439, DoCodigo("40003113", "RS"), 2022y / 12 / 31}, {18446, DoCodigo("40000313", "RS"), 2022y / 12 / 31},
    {74205, DoCodigo("40000513", "RS"), 2022y / 12 / 31},
};

constexpr InicioDeAjuste kIniciosDeCreditos[] = {
    {74825, "090005", 2021y / 5 / 3},
    {74895, "14", 2021y / 5 / 1},
    {74900, "15", 2021y / 6 / 1},
};

constexpr InicioDeAjuste kIniciosCorrigidos[] = {
    {75022, "001519", 2022y / 5 / 1},
    {75023, "031413", 2022y / 5 / 1},
    {75026, "000565", 2022y / 2 / 10},
    {75027, "051173", 2022y / 4 / 8},
};

constexpr OperacaoDeAjuste kDeclaracoes[] = {
    {75025, "990001", 2021y / 5 / 13,
     R"(Para identificar o contribuinte (bares, restaurantes e estabelecimentos similares) optante pelo regime diferenciado de apuração previsto no art. 38-A do Livro I do RICMS, conforme IN DRP 045/98, Título I, Capítulo LI, subitem 4.4.4, alínea "u")"},
    {75026, "000565", 2022y / 10 / 2,
     R"(Para usufruir da dispensa de escrituração da NFCe quando o valor total mensal ICMS incidente nas operações acobertadas por NFCe (incluindo adicional de alíq relativo ao AMPARA/RS) totalizar zero IN DRP n 045/98, n 045/98, Título I, subitem 1.4.1, "a", 2)"},
};

struct Beneficio {
  AnexoRS anexo;
  Data inicio;
  /// The operation's text, which differs from the item's in its blanks.
  std::string_view descricao;
};

constexpr Beneficio kBeneficios[] = {
    {{kAnexoVA, 173, 75027, "Anexo V.A - L.I,ART.9,CCXVIII.PROG.DESENV.SUBMARINOS-PROSUB"},
     2022y / 8 / 4,
     "Anexo V.A - L.I, ART.9, CCXVIII.PROG.DESENV.SUBMARINOS-PROSUB"},
    {{kAnexoVA, 517, 75028, "Anexo V.A - L.I,11,XVIII.SERV.TRANSM./DISTRIB.ENERGIA ELETRICA"},
     2022y / 6 / 23,
     "Anexo V.A - L.I, 11, XVIII.SERV.TRANSM./DISTRIB.ENERGIA ELETRICA"},
    {{kAnexoVA, 174, 75029, "Anexo V.A - L.I,ART.9,CCXIX.LOCOMOTIVAS E VAGOES"},
     2023y / 1 / 1,
     "Anexo V.A - L.I, ART.9, CCXIX.LOCOMOTIVAS E VAGOES"},
    {{kAnexoVA, 175, 75030, "Anexo V.A - L.I,ART.9,CCXX.IRRIGADORES E SIST.DE IRRIGACAO"},
     2023y / 1 / 1,
     "Anexo V.A - L.I, ART.9, CCXX.IRRIGADORES E SIST.DE IRRIGACAO"},
    {{kAnexoVA, 176, 75031, "Anexo V.A - L.I,ART.9,CCXXI.MEDIC. EM DOACAO A ENT. BENEF."},
     2023y / 1 / 1,
     "Anexo V.A - L.I, ART.9, CCXXI.MEDIC. EM DOACAO A ENT. BENEF."},
    {{kAnexoVA, 177, 75032, "Anexo V.A - L.I,ART.9,CCXXII.MEDIC. P/ TRAT. FIBROSE CIST."},
     2023y / 1 / 1,
     "Anexo V.A - L.I, ART.9, CCXXII.MEDIC. P/ TRAT. FIBROSE CIST."},
    {{kAnexoVA, 808, 75033, "Anexo V.A - L.I,24,IX.PROG.FOMENTO SERV.COMUNIC.MULTIMIDIA"},
     2023y / 1 / 1,
     "Anexo V.A - L.I, 24, IX.PROG.FOMENTO SERV.COMUNIC.MULTIMIDIA"},
    {{kAnexoVB, 164, 75034, "Anexo V.B - AP.II.S.I,CVI. SAIDA DE GRAOS DE CANOLA"},
     2022y / 12 / 27,
     "Anexo V.B - AP.II.S.I, CVI. SAIDA DE GRAOS DE CANOLA"},
    {{kAnexoVB, 165, 75035, "Anexo V.B - AP.II.S.I,CVII. SAIDA DE AREIA A FAB. EMB. VIDRO"},
     2022y / 12 / 27,
     "Anexo V.B - AP.II.S.I, CVII. SAIDA DE AREIA A FAB. EMB. VIDRO"},
    {{kAnexoVB, 166, 75036, "Anexo V.B - AP.II.S.I,CVIII. SAIDA SORO DE LEITE, EXCETO EM PO"},
     2022y / 12 / 27,
     "Anexo V.B - AP.II.S.I, CVIII. SAIDA SORO DE LEITE, EXCETO EM PO"},
    {{kAnexoVB, 163, 75037, "Anexo V.B - L.III,ART.1-M.MERC.IMPORTADA S/SIMILAR-LISTA CAMEX"},
     2023y / 1 / 1,
     "Anexo V.B - L.III, ART.1-M.MERC.IMPORTADA S/SIMILAR-LISTA CAMEX"},
};

constexpr OperacaoDeAjuste kTransferencias[] = {
    {75038, "10001206", 2022y / 5 / 1,
     "Outros Créditos do ICMS - para adj.refinaria de petróleo ou suas bases ou por estab. a ela equip., do créd. ressarcido a prod. de biodiesel - B100, que exceder o montante ressarcido pelo cód. RS11000702, decorrente de operações com Diesel A"},
    {75039, "10009094", 2022y / 7 / 1, "Créditos por Transferência - RICMS, LIVRO I, ART.59, II, AB"},
    {75040, "10009095", 2023y / 1 / 1, "Créditos por Transferência - RICMS, LIVRO I, ART.59, II, AC"},
    {75041, "40009194", 2022y / 7 / 1, "Débitos por Transferência de Saldo Credor - RICMS, LIVRO I, ART.59, II, AB"},
    {75042, "40009195", 2023y / 1 / 1, "Débitos por Transferência de Saldo Credor - RICMS, LIVRO I, ART.59, II, AC"},
};

void AlterarAjuste(TnDMConvBase& conv, CodigoOperacao operacao, std::string_view codigo, std::string_view set) {
  AlterarLinhasDeAjuste(conv, operacao, DoCodigo(codigo, "RS"), set);
}

void AlterarDatasIniciais(TnDMConvBase& conv, std::span<const InicioDeAjuste> inicios) {
  for (const auto& [operacao, codigo, inicio] : inicios) {
    AlterarAjuste(conv, operacao, codigo, Sql("DATAINICIAL = %s", inicio));
  }
}

// Code 090126 first goes to operation 1528, and ends with an operation of its own.
constexpr OperacaoDeAjuste kOutrosCreditos{
    74832, "090126", 2012y / 1 / 1,
    "Créditos extra-apuração (registro 1200) - Outros créditos não disponíveis para a utilização"};
constexpr OperacaoFisAjuste kOutrosCreditosProvisorio{
    1528, 2, kControleDeCredito[0].tipo, kOutrosCreditos.inicio, kSemFim, kOutrosCreditos.ajuste, "RS"};

void ExcluirAjusteProvisorio(TnDMConvBase& conv) {
  ExcluirOperacaoFisAjuste(conv, kOutrosCreditosProvisorio.operacao, kOutrosCreditosProvisorio.seq,
                           kOutrosCreditosProvisorio.tipo);
}

void CriarOperacaoDoBeneficio(TnDMConvBase& conv, const Beneficio& beneficio) {
  const AnexoRS& anexo = beneficio.anexo;
  // Annex 501, item 173 has the code 051173.
  const std::string codigo = Format("05%d%d", anexo.tipo % 10, anexo.codigo);
  CriarOperacoes(conv,
                 {"RS", kGrupoIcmsRS, NaoLanca, kValorDeclaratorio, Format("ANEXO %d %d", anexo.tipo, anexo.codigo)},
                 {{anexo.operacao, codigo, beneficio.inicio, beneficio.descricao}}, SemAnuncio);
}

}  // namespace

void CriarCreditosExtraApuracaoRS(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso(kCriandoDaInstrucao37);
  EmTransacao(conv, [&] {
    ExcluirAjusteProvisorio(conv);
    CriarOperacoes(conv, kRegistro1200, kCreditosExtraApuracao, SemAnuncio);
    CriarOperacaoFisAjuste(conv, kOutrosCreditosProvisorio);
    CriarOperacoes(conv, kRegistro1200, kUsosDeCredito, SemAnuncio);
  });
}

void CriarDebitosECreditosRS(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso(kCriandoDaInstrucao37);
  EmTransacao(conv, [&] {
    ExcluirAjusteProvisorio(conv);
    CriarOperacoes(conv, {"RS", kGrupoIcmsRS, LancaOutraOpe, kAjusteDaApuracao}, kDebitosECreditos, SemAnuncio);
    CriarOperacoes(conv, {"RS", kGrupoSubstituicaoTributaria, LancaOutraOpe, kAjusteDaApuracaoST}, kDebitosST,
                   SemAnuncio);
  });
}

void AtualizarAnexosRS(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso(kAtualizandoAjustesEAnexos);
  EmTransacao(conv, [&] {
    for (const FimDeAjuste& fim : kFinsDeBeneficios) AlterarDataFim(conv, fim);
    for (const auto& [anexo, inicio, descricao] : kBeneficios)
      InserirAnexoRS(conv, anexo.tipo, anexo.codigo, anexo.descricao);
    CriarOperacoes(conv, {"RS", kGrupoIcmsRS, LancaOutraOpe, kValorDeclaratorio}, kDeclaracoes, SemAnuncio);
    for (const auto& beneficio : kBeneficios) CriarOperacaoDoBeneficio(conv, beneficio);
    for (const auto& [anexo, inicio, descricao] : kBeneficios)
      LigarAnexoRS(conv, anexo.tipo, anexo.codigo, anexo.operacao);
  });
}

void AtualizarTransferenciasRS(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso(kAtualizandoAjustesEAnexos);
  EmTransacao(conv, [&] {
    for (const FimDeAjuste& fim : kFinsDeTransferencias) AlterarDataFim(conv, fim);
    CriarOperacoes(conv, {"RS", kGrupoIcmsRS, LancaOpeCompl, kAjusteDoDocumento}, kTransferencias, SemAnuncio);
  });
}

void CorrigirCreditosExtraApuracaoRS(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Corrigindo Operações ICMS - RS - Instrução Normativa 37/2021...");
  EmTransacao(conv, [&] {
    ExcluirAjusteProvisorio(conv);
    CriarOperacoes(conv, kRegistro1200, {kOutrosCreditos}, SemAnuncio);
    AlterarDatasIniciais(conv, kIniciosDeCreditos);
  });
}

void CorrigirDatasIniciaisRS(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Códigos Operações Ajuste ICMS/RS...");
  EmTransacao(conv, [&] { AlterarDatasIniciais(conv, kIniciosCorrigidos); });
}

// The use of a credit is reported in register 1210, not with the credit itself.
void ReclassificarUsosDeCreditoRS(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Corrigindo Clasificações das Operações ICMS - RS - Instrução Normativa 37/2021...");
  EmTransacao(conv, [&] {
    for (const auto& uso : kUsosDeCredito) {
      AtualizarOperacaoFis(conv, uso.codigo, "OPERACAOFIS", Sql("CLASSIFOPERACAOFIS = %s", "Registro 1210"));
      AlterarAjuste(conv, uso.codigo, uso.ajuste, Sql("TIPOAJUSTE = %s", kUsoDeCredito[0].tipo));
    }
  });
}

}  // namespace hublo
