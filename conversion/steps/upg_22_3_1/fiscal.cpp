#include "conversion/shared/ajustes_encerrados.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kAlterandoOperacao = "Alterando Data Fim da Operação %s...";

void EncerrarCodigosDaLei5005DF(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    int codigo = 7;
    for (const CodigoOperacao operacao : kOperacoesDaLei5005) {
      conv.IncProgresso(Format("Alterando data fim do código de ajuste DF0000%s%d", codigo < 10 ? "0" : "", codigo));
      AlterarDataFim(conv, {operacao, TodasAsLinhas, kFimDosCodigosDaLei5005});
      ++codigo;
    }
  });
}

constexpr OperacaoDeAjuste kApuracaoSC[] = {
    // operation, adjustment code, first day, description, classification, group
    {100069, "000012", 2020y / 10 / 1,
     "Débito do ICMS pela destinação de mercadoria e/ou serviço ao consumo ou ativo permanente em data diversa de sua entrada"},
    {100073, "004999", 2020y / 10 / 1, "SA Crédito Presumido OD - Outros Débitos"},
    {100071, "010008", 2020y / 10 / 1,
     "Estorno de crédito correspondente à parcela inaproveitável dos créditos presumidos condicionados a outros eventos"},
    {100074, "014001", 2020y / 10 / 1,
     "SA Crédito Presumido EC - Estorno de crédito correspondente à parcela inaproveitável dos créditos presumidos condicionados a outros eventos"},
    {100083, "020084", 2021y / 7 / 1,
     "Crédito presumido na saída de artigos têxteis de vestuário artefatos de couro e seus acessórios promovidas por estabelecimento varejista de propriedade do industrial detentor do benefício. (Código para uso exclusivo do industrializador detentor do TTD)"},
    {100076, "020085", 2021y / 7 / 1,
     "Crédito presumido em percentual do imposto próprio apurado em cada período decorrente de saídas de mercadorias produzidas pela empresa. TTD 422."},
    {100079, "020086", 2021y / 8 / 1, "Crédito presumido na saída de produtos fabricados pela indústria de embalagem",
     "DCIP T3 124", kGrupoDcipSC},
    {100084, "020087", 2021y / 8 / 1,
     "Crédito presumido na saída de biodiesel produzido pelo próprio estabelecimento beneficiário", "DCIP T3 127",
     kGrupoDcipSC},
    {100081, "020088", 2021y / 8 / 1,
     "Crédito presumido na importação de matéria-prima e material secundário e de embalagem por indústria utilizadas no próprio processo produtivo",
     "DCIP T3 129", kGrupoDcipSC},
    {100082, "020089", 2021y / 11 / 1, "Crédito presumido de incentivo à cultura Anexo 6 Art. 414"},
    {100072, "030009", 2020y / 10 / 1,
     "Estorno de débito pelo cancelamento de Cupom Fiscal utilizado no serviço de transporte de passageiro ou Bilhete de Passagem posterior à geração de outros Cupons ou Bilhetes no ECF"},
    {100077, "050004", 2021y / 7 / 1,
     "Débito de ICMS omitido no período de referência no qual era devido exceto os débitos de ICMS destacados em Notas Fiscais de Saída lançadas extemporaneamente."},
};

void CriarAjustesDeApuracaoSC(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"SC", kGrupoAjustesSC, LancaOpeCompl | LancaOutraOpe, kAjusteDaApuracao}, kApuracaoSC);
  });
}

constexpr OperacaoDeAjuste kDocumentoSC[] = {
    // operation, adjustment code, first day, description, classification, group
    {100046, "10000081", 2020y / 10 / 1,
     "Crédito Presumido na operação própria com produto de plástico para utilidades domésticas alcançadas pelo TTD do benefício 1002",
     "DCIP T3 112"},
    {100047, "10000082", 2020y / 10 / 1,
     "Crédito Presumido na operação própria com materiais para uso medicinal, cirúrgico, dentário ou veterinário alcançadas pelo TTD do benefício 1003",
     "DCIP T3 113"},
    {100048, "10000083", 2020y / 10 / 1,
     "Crédito presumido - Saída interestadual promovida pelo próprio fabricante de produtos têxteis e artigos de vestuários",
     "DCIP T3 114"},
    {100049, "10000084", 2020y / 10 / 1,
     "Crédito presumido - Saída interestadual promovida pelo próprio fabricante de estruturas para uso na construção civil",
     "DCIP T3 115"},
    {100061, "10000085", 2020y / 10 / 1,
     "Crédito presumido - Fabricante de mercadorias especificadas para uso na construção situado no Estado",
     "DCIP T3 116"},
    {100051, "10000086", 2020y / 10 / 1,
     "Crédito presumido - Saída interestadual promovida pelo próprio fabricante de produtos alimentícios especificados",
     "DCIP T3 117"},
    {100052, "10000087", 2020y / 10 / 1,
     "Crédito presumido - Saída interestadual com produtos alimentícios especificados", "DCIP T3 120"},
    {100053, "10000088", 2021y / 1 / 1,
     "Crédito Presumido - Na saída interestadual promovida pelo próprio fabricante de refrigeradores e congeladores especificados - An2, art. 255",
     "DCIP T3 121"},
    {100054, "10000089", 2021y / 3 / 1,
     "Crédito presumido -  Saída de materiais de uso medicinal, cirúrgico, dentário ou veterinário, sem similar no estado, adquiridos de outra UF - exige regime especial - Anexo 2, art. 245, III",
     "DCIP T3 122"},
    {100062, "10000091", 2021y / 8 / 1,
     "Crédito presumido na saída de tratores agrícolas produzidos pelo próprio estabelecimento beneficiário",
     "DCIP T3 125"},
    {100056, "10000092", 2021y / 8 / 1,
     "Crédito presumido concedido ao fabricante de lâminas de madeira composta na saída dos produtos acabados",
     "DCIP T3 126"},
    {100057, "10000093", 2021y / 8 / 1,
     "Crédito presumido na saída com as mercadorias constantes da Seção LXVIII do Anexo 1, produzidos pelo próprio estabelecimento beneficiário (NCM 3920.10.90 e 3923.21.90)",
     "DCIP T3 128"},
    {100058, "10000094", 2021y / 8 / 1,
     "Crédito presumido na saída interestadual de café torrado em grão, moído ou descafeinado, classificado na subposição 0901.2 da NCM, produzidos pelo próprio estabelecimento beneficiário",
     "DCIP T3 130"},
    {100059, "10000095", 2021y / 9 / 1,
     "Crédito presumido na saída de mercadorias constantes das Seções LXI a LXVI do Anexo 1, fabricado pelo próprio estabelecimento beneficiário, sem similar produzido neste Estado",
     "DCIP T3 131"},
    {100044, "40000008", 2020y / 6 / 1,
     "ICMS diferencial de alíquota - aquisição de serviço de transporte de bens destinados a ativo permanente", "",
     kGrupoAjustesSC},
};

// The second row is created with the wrong type; CorrigirTipoDosAjustesDeDocumentoSC replaces it.
constexpr SeqETipo kLinhaErrada{2, 7};
constexpr SeqETipo kLinhasIniciais[] = {{1, 1}, kLinhaErrada};

void CriarAjustesDeDocumentoSC(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] { CriarOperacoes(conv, {"SC", kGrupoDcipSC, LancaOpeCompl, kLinhasIniciais}, kDocumentoSC); });
}

constexpr FimDeAjuste kOperacoesRS[] = {
    // operation, SEQ and type, last day
    {18338, TodasAsLinhas, 2020y / 4 / 30}, {18342, TodasAsLinhas, 2020y / 4 / 30},
    {18991, TodasAsLinhas, 2020y / 4 / 30}, {18172, TodasAsLinhas, 2025y / 12 / 31},
    {18177, TodasAsLinhas, 2024y / 4 / 30},
};

void DatarOperacoesRS(TnDMConvBase& conv) {
  AlterarDatasFim(conv, kOperacoesRS, kAlterandoOperacao);
}

constexpr OperacaoDeAjuste kControleDeCreditoPR[] = {
    // operation, adjustment code, first day, description
    {66596, "090001", 2022y / 1 / 1,
     "ICMS - Controle do ICMS extra-apuração – Crédito previsto na alínea “b”, do inciso I, do art. 60-B, do Anexo IX do RICMS/2017"},
};
constexpr OperacaoDeAjuste kUsosDeCreditoPR[] = {
    {66597, "21", 2022y / 2 / 1, "Compensação"},
    {66598, "41", 2022y / 2 / 1, "Transferência"},
    {66599, "81", 2022y / 2 / 1, "Estorno"},
    {66600, "99", 2022y / 2 / 1, "Outros"},
    {66601, "01", 2022y / 2 / 1, "Dedução - Dedução do saldo devedor apurado"},
    {66602, "61", 2022y / 2 / 1, "Restituição – Ressarcimento  - Ressarcimento biodisel"},
};

void CriarCreditosExtraApuracaoPR(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"PR", kGrupoAjustesPR, LancaOutraOpe, kControleDeCredito, "Registro 1200"},
                   kControleDeCreditoPR);
    CriarOperacoes(conv, {"PR", kGrupoAjustesPR, LancaOutraOpe, kUsoDeCredito, "Registro 1210"}, kUsosDeCreditoPR,
                   "Criando nova operação fiscal de ajustes ICMS %s%s ...");
  });
}

void CorrigirTipoDosAjustesDeDocumentoSC(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    for (const OperacaoDeAjuste& operacao : kDocumentoSC) {
      conv.IncProgresso(Format("Excluindo operação fiscal de ajustes ICMS SC%s Tipo 7...", operacao.ajuste));
      ExcluirOperacaoFisAjuste(conv, operacao.codigo, kLinhaErrada.seq, kLinhaErrada.tipo);
    }
    AcrescentarAjustes(conv, "SC", {2, 6}, kDocumentoSC);
  });
}

constexpr FimDeAjuste kValoresDeclaratoriosRS[] = {
    // operation, SEQ and type, last day
    {18338, {{3, 7}}, kSemFim},         {18342, {{3, 7}}, kSemFim},        {18991, {{3, 7}}, kSemFim},
    {18172, {{3, 7}}, 2025y / 12 / 31}, {18177, {{3, 7}}, 2024y / 4 / 30},
};

void DatarValoresDeclaratoriosRS(TnDMConvBase& conv) {
  AlterarDatasFim(conv, kValoresDeclaratoriosRS, kAlterandoOperacao);
}

constexpr OperacaoDeAjuste kApuracaoPR[] = {
    // operation, adjustment code, first day, description
    {66564, "000039", 2022y / 1 / 1,
     "ICMS Outros débitos - Débito previsto na alínea A, do inciso I, do artigo 60-B, do Anexo IX do RICMS/2017"},
    {66531, "020101", 2020y / 4 / 8,
     "ICMS Outros Créditos – Crédito presumido previsto no art. 11-C do Decreto 6.434/2017"},
    {66532, "020172", 2020y / 9 / 1, "ICMS Outros Créditos – Crédito proveniente da sucessão"},
    {66533, "040001", 2022y / 1 / 1,
     "ICMS Deduções do imposto apurado - Utilização do crédito previsto na alínea A, do inciso III, do §2º, do art. 60-B, do Anexo IX do RICMS/2017"},
};
constexpr OperacaoDeAjuste kDiferimentosPR[] = {
    {63520, "830135", 2021y / 5 / 1, "Diferimento -  Diferimento previsto no art. 10 do Decreto 6.434/2017"},
    {63521, "830136", 2021y / 5 / 1, "Diferimento -  Diferimento previsto no art. 3º do Decreto 1.107/2011"},
};

void AtualizarAjustesPR(TnDMConvBase& conv) {
  constexpr int kGrupoBeneficiosPR = 85;

  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Alterando data fim do código de ajuste PR020013");
    AlterarDataFim(conv, {66060, {{1, 2}}, kSemFim});
    CriarOperacoes(conv, {"PR", kGrupoAjustesPR, LancaOpeCompl | LancaOutraOpe, kAjusteDaApuracao}, kApuracaoPR);
    CriarOperacoes(conv, {"PR", kGrupoBeneficiosPR, LancaOpeCompl, kValorDeclaratorio}, kDiferimentosPR);
  });
}

constexpr FimDeAjuste kLinhasRS[] = {
    // operation, SEQ and type, last day, the code as announced
    {18338, {{1, 1}}, 2016y / 6 / 30, "99999903"}, {18338, {{2, 6}}, 2016y / 6 / 30, "99999903"},
    {18338, {{3, 7}}, kSemFim, "52403"},           {18342, {{1, 1}}, 2016y / 6 / 30, "99999907"},
    {18342, {{2, 6}}, 2016y / 6 / 30, "99999907"}, {18342, {{3, 7}}, kSemFim, "52407"},
    {18991, {{2, 7}}, kSemFim, "52447"},
};

void DatarLinhasRS(TnDMConvBase& conv) {
  AlterarDatasFim(conv, kLinhasRS);
}

}  // namespace

// Three of these move the end dates of the same operations, and the last one holds.
void ConverterFiscal(TnDMConvBase& conv) {
  EncerrarCodigosDaLei5005DF(conv);
  CriarAjustesDeApuracaoSC(conv);
  CriarAjustesDeDocumentoSC(conv);
  DatarOperacoesRS(conv);
  CriarCreditosExtraApuracaoPR(conv);
  CorrigirTipoDosAjustesDeDocumentoSC(conv);
  DatarValoresDeclaratoriosRS(conv);
  AtualizarAjustesPR(conv);
  DatarLinhasRS(conv);
}

}  // namespace hublo
