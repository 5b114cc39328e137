#include "conversion/shared/anexos_rs.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr OperacaoDeAjuste kApuracao[] = {
    // operation, adjustment code, first day, description
    {74753, "001518", 2022y / 1 / 1,
     "Outros Débitos - valores informados no código 18 do anexo XV da GIA, para registrar o valor do imposto correspondente às operações com biodiesel - B100 realizadas com diferimento ou suspensão (RICMS, Livro III, art. 140-B, § 2º, I, a)"},
    {74754, "031411", 2022y / 2 / 1,
     "Outros créditos - Estorno de débito fiscal escrit. em BP-e cancelado,cancelamento ocorrido em compet. posterior à escrituração na data que inviabilize o registro do cancelamento na compet. de escrituração-IN 45/98,Tit.I,Cap.LI,item 4.4.1,az"},
    {74755, "100013", 2022y / 1 / 1,
     "uso apenas por contribuinte não estabelecido no RS e com inscrição de substituto tributário no RS - transferência de saldo credor de estabelecimento situado fora do RS para outro estabelecimento situado fora do RS"},
    {74756, "120015", 2022y / 1 / 1,
     "uso apenas por contribuinte não estabelecido no RS e com inscrição de substituto tributário no RS - recebimento de saldo credor transferido por estabelecimento situado fora do RS a outro estabelecimento também situado fora do RS"},
    {74757, "120121", 2022y / 1 / 1,
     "Uso apenas contribuinte não estabelecido no RS e com insc. ST no RS-estorno valores de ICMS FCP(AMPARA/RS),já escrit. em registro C190,p/ posterior apresentação ajuste a débito especial mesmo vr.- RS150121"},
};

constexpr OperacaoDeAjuste kBeneficios[] = {
    // operation, adjustment code, first day, description, classification, group, last day
    {74758,
     "051169",
     2021y / 4 / 20,
     "Anexo V.A - L.I,ART.9,CCXII.EQUIP.RESP.ELMO,PARTES E PE-AS",
     "ANEXO 501 169",
     {},
     2024y / 4 / 30},
    {74759,
     "051170",
     2021y / 5 / 12,
     "Anexo V.A - L.I,ART.9,CCXIII.KIT TESTE COVID-19 E RESPIRADOR",
     "ANEXO 501 170",
     {},
     2024y / 4 / 30},
    {74760,
     "051171",
     2021y / 5 / 21,
     "Anexo V.A - L.I,ART.9,CCXIV.OXIGENIO MEDICINAL",
     "ANEXO 501 171",
     {},
     2024y / 4 / 30},
    {74761, "051172", 2021y / 8 / 16,
     "Anexo V.A - L.I,ART.9,CCXVI. MEDICAMENTO RISDIPLAM NO TRATAMENTO DA AME, NCMs 3003.90.99 E 3004.90.99 da NBM/SH-NCM",
     "ANEXO 501 172"},
    {74762, "051413", 2021y / 6 / 8, "Anexo V.A - LV.I,ART.10,XIV.TRANSP.PROD.ELETR.LOG.REVERSA", "ANEXO 501 413"},
    {74763,
     "051684",
     2021y / 7 / 1,
     "Anexo V.A - L.I,ART.23,LXXXVIII VEICULO COMBATE A INCENDIO",
     "ANEXO 501 684",
     {},
     2022y / 12 / 31},
    {74764,
     "051685",
     2022y / 1 / 1,
     "Anexo V.A - LIVRO I,23,LXXXIX.FERTILIZANTES",
     "ANEXO 501 685",
     {},
     2025y / 12 / 31},
    {74765,
     "051686",
     2022y / 1 / 1,
     "Anexo V.A - L.I,ART.23,XC.AREIA, LAVADA OU NÃO",
     "ANEXO 501 686",
     {},
     2024y / 4 / 30},
    {74766,
     "051687",
     2022y / 1 / 1,
     "Anexo V.A - L.I,ART.23,XCI.TELHA DE  FIBROCIMENTO,TIJOLO REFRATÁRIO, TUBOS E MANILHAS DE CONCRETO",
     "ANEXO 501 687",
     {},
     2023y / 12 / 31},
    {74767, "051688", 2022y / 1 / 1, "Anexo V.A - L.I,ART.23,XCII.BLOCO DE CONCRETO INTERTRAVADO", "ANEXO 501 688"},
    {74768,
     "051807",
     2021y / 4 / 30,
     "Anexo V.A - L.I,24,VIII.TRANSP.INTERMUN.PESSOAS PANDEMIA",
     "ANEXO 501 807",
     {},
     2024y / 4 / 30},
    {74769, "051904", 2021y / 5 / 20, "Anexo V.A - L.I,ART.19,IV - DEMANDA CONTRATADA NAO UTILIZ.", "ANEXO 501 904"},
    {74770, "052160", 2021y / 5 / 1, "Anexo V.B - L.III,ART.1-L.MERC.SOB ST IMP.ABRIGO L.I,ART.53,VI", "ANEXO 502 160"},
};

constexpr OperacaoDeAjuste kDocumento[] = {
    // operation, adjustment code, first day, description, classification
    {74771, "10009062", 2021y / 5 / 1, "Créditos por Transferência - ART.25-D, I, RICMS", "Quadro A 03"},
    {74772, "10009063", 2021y / 5 / 1, "Créditos por Transferência - ART.25-D, II, RICMS", "Quadro A 03"},
    {74773, "10009064", 2021y / 9 / 27, "Créditos por Transferência - ART.25-C, II, A, 2, RICMS", "Quadro A 03"},
    {74774, "10009065", 2021y / 7 / 6, "Créditos por Transferência - LIVRO I,ART.59,II,Z", "Quadro A 03"},
    {74775, "10009066", 2021y / 11 / 1, "Créditos por Transferência - RICMS, LIVRO I, ART. 59, II, AA", "Quadro A 03"},
    {74776, "11000702", 2022y / 1 / 1,
     "Outros Créditos do ICMS ST - para adjudicação por refinaria de petróleo ou suas bases ou por estabelecimento a ela equiparado, do crédito ressarcido a produtor de biodiesel - B100 (RICMS, Livro III, art. 140-B, § 4º, II)"},
    {74777, "20001006", 2022y / 2 / 1,
     "Outros Créditos - IN 45/98, Tit. I, Cap. XXXIX, item 2.1.2.1 - Estorno de débito fiscal escriturado em NF3e substituída"},
    {74778, "20001106", 2022y / 2 / 1,
     "Outros Créditos - IN 45/98, Tit. I, Cap. LI, item 4.4.2, t - Estorno de débito fiscal escriturado em BP-e substituído"},
    {74779, "40009173", 2021y / 5 / 1, "Débitos por Transferência de Saldo Credor - ART.25-D, I, RICMS", "Quadro A 11"},
    {74780, "40009174", 2021y / 5 / 1, "Débitos por Transferência de Saldo Credor - ART.25-D, II, RICMS",
     "Quadro A 11"},
    {74781, "40009175", 2021y / 9 / 27, "Débitos por Transferência de Saldo Credor - ART.25-C, II, A, 2, RICMS",
     "Quadro A 11"},
    {74782, "40009176", 2021y / 7 / 6, "Débitos por Transferência de Saldo Credor - LIVRO I, ART.59, II, Z",
     "Quadro A 11"},
    {74783, "40009177", 2021y / 11 / 1, "Débitos por Transferência de Saldo Credor - RICMS, LIVRO I, ART. 59, II, AA",
     "Quadro A 11"},
    {74784, "50001713", 2022y / 2 / 1,
     "Outros Débitos - IN 45/98, Tit. I, Cap. XXXIX, item 2.1.2.2 - Estorno de crédito fiscal escriturado em NF3e substituída"},
    {74785, "99993003", 2020y / 8 / 1,
     "Operação documentada por NFC-e (modelo 65) que tenha sido emitida, em contingência ou não, e que ainda não tenha sido transmitida à Receita Estadual, e que corresponda à operação que aconteceu"},
    {74786, "99993004", 2020y / 8 / 1,
     "Operação documentada por NFC-e (modelo 65) que foi rejeitada, e que corresponda a operação que aconteceu, e que ainda não foi substituída por outra NFC-e com autorização de uso"},
    {74787, "99993005", 2021y / 11 / 1,
     "PF-EFD-entrada no RS-contribb não possui a dispensa pgto. nota-à-nota(RICMS,Livro III,art. 53-E,I)-quando o pgto pela entrada território deste Estado ocorreu em mês anterior ao da entrada no estabelecimento"},
    {74788, "99993006", 2021y / 11 / 1,
     "PF-EFD - entrada no RS - por contribuinte que não possui a dispensa do pagamento nota-à-nota (RICMS, Livro III, art. 53-E, I) - quando o pagamento (nota-à-nota) pela entrada no território deste Estado ocorreu no mesmo mês da entrada no estabelecimento"},
    {74789, "99993007", 2021y / 11 / 1,
     "PF-EFD - importação de mercadoria - quando o desembaraço aduaneiro ocorreu em mês anterior ao da entrada no estabelecimento"},
    {74790, "99993008", 2021y / 11 / 1,
     "PF-EFD - importação de mercadoria - quando o desembaraço aduaneiro ocorreu no mesmo mês da entrada no estabelecimento"},
    {74791, "99993009", 2021y / 11 / 1,
     "PF-EFD - entrada no RS - por contribuinte que possui a dispensa do pagamento nota-à-nota (RICMS, Livro III, art. 53-E, I) e também no caso do RICMS, Livro III, arts. 181-B, § único, e 182, § único"},
    {74792, "99993025", 2021y / 1 / 1,
     "RESSARCIMENTO-ST-Devol. merc. alcançada pelo reg. de ST p/ fornecc de outra UF,se a retenção inicial real. pelo remet. devolução (Livro III,art.53-A,junto NF do RICMS,Livro III,art.25,III)-uso exclusivo contribuinte Ajuste-ST(RICMS,Livro III,art.25-B)"},
};

constexpr AnexoRS kAnexos[] = {
    // annex, item, operation, description
    {kAnexoVA, 169, 74758, "L.I,ART.9,CCXII.EQUIP.RESP.ELMO,PARTES E PE-AS"},
    {kAnexoVA, 170, 74759, "L.I,ART.9,CCXIII.KIT TESTE COVID-19 E RESPIRADOR"},
    {kAnexoVA, 171, 74760, "L.I,ART.9,CCXIV.OXIGENIO MEDICINAL"},
    {kAnexoVA, 172, 74761, "L.I,ART.9,CCXVI. MEDIC.RISDIPLAM - TRAT. AME"},
    {kAnexoVA, 413, 74762, "LV.I,ART.10,XIV.TRANSP.PROD.ELETR.LOG.REVERSA"},
    {kAnexoVA, 684, 74763, "L.I,ART.23,LXXXVIII VEICULO COMBATE A INCENDIO"},
    {kAnexoVA, 685, 74764, "L.I,ART.23,LXXXIX.FERTILIZANTES"},
    {kAnexoVA, 686, 74765, "L.I,ART.23,XC.AREIA, LAVADA OU NAO"},
    {kAnexoVA, 687, 74766, "L.I,ART.23,XCI.TELHA FIBROCIM.,TIJOLO REFRAT."},
    {kAnexoVA, 688, 74767, "L.I,ART.23,XCII.BLOCO DE CONCRETO INTERTRAVADO"},
    {kAnexoVA, 807, 74768, "L.I,24,VIII.TRANSP.INTERMUN.PESSOAS PANDEMIA"},
    {kAnexoVA, 904, 74769, "L.I,ART.19,IV - DEMANDA CONTRATADA NAO UTILIZ."},
    {kAnexoVB, 160, 74770, "L.III,ART.1-L.MERC.SOB ST IMP.ABRIGO L.I,ART.53,VI"},
};

constexpr TextoDeOperacao kDescricoesCorrigidas[] = {
    {74787,
     "PF-EFD-entrada no RS-contrib não possui a dispensa pgto. nota-à-nota(RICMS,Livro III,art. 53-E,I)-quando o pgto pela entrada território deste Estado ocorreu em mês anterior ao da entrada no estabelecimento"},
    {74792,
     "RESSARCIMENTO-ST-Devol. merc. alcançada pelo reg. de ST p/ fornec de outra UF,se a retenção inicial real. pelo remet. devolução (Livro III,art.53-A,junto NF do RICMS,Livro III,art.25,III)-uso exclusivo contribuinte Ajuste-ST(RICMS,Livro III,art.25-B)"},
};

constexpr std::string_view kCreditos = "Créditos por Transferência";
constexpr std::string_view kDebitos = "Débitos por Transf. Saldo Cred";
constexpr TextoDeOperacao kTransferencias[] = {
    {74771, kCreditos}, {74772, kCreditos}, {74773, kCreditos}, {74774, kCreditos}, {74775, kCreditos},
    {74779, kDebitos},  {74780, kDebitos},  {74781, kDebitos},  {74782, kDebitos},  {74783, kDebitos},
};

}  // namespace

void CriarOperacoesEAnexosRS(TnDMConvBase& conv) {
  // CompletarAjustesDeDocumentoRS adds the second row.
  constexpr SeqETipo kPrimeiraLinha[] = {{1, 1}};

  conv.Reconectar();
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"RS", kGrupoIcmsRS, LancaOutraOpe, kAjusteDaApuracao}, kApuracao);
    CriarOperacoes(conv, {"RS", kGrupoIcmsRS, LancaOpeCompl, kValorDeclaratorio}, kBeneficios);
    CriarOperacoes(conv, {"RS", kGrupoIcmsRS, LancaOpeCompl, kPrimeiraLinha}, kDocumento);
    CriarAnexosRS(conv, kAnexos, "5.2");
  });
}

void CorrigirDescricoesRS(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(
      conv, [&] { AlterarDescricoes(conv, kDescricoesCorrigidas, "Alterando Descrição do código de ajustes %d..."); });
}

void CompletarAjustesDeDocumentoRS(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    AcrescentarAjustes(conv, "RS", {2, 6}, kDocumento);
    AlterarClassificacoes(conv, kTransferencias, "Alterando Classificação do código de ajustes %d...");
  });
}

}  // namespace hublo
