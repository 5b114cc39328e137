#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr int kGrupoAjustesMG = 57;
constexpr Data kInicioMG = 2022y / 1 / 1;

constexpr OperacaoDeAjuste kControleDeCreditoMG[] = {
    // operation, adjustment code, first day, description
    {28527, "091014", kInicioMG, "Apropriação de crédito extemporâneo - conf. § 2º do art. 67 da Parte Geral do RICMS"},
    {28528, "091015", kInicioMG,
     "Apropriação de crédito por restituição de ICMS ST mediante creditamento ou abatimento, observado o limite de 30% (trinta por cento) do saldo devedor do ICMS OP ou ST apurado."},
    {28529, "091016", kInicioMG,
     "Apropriação de crédito do ICMS OP nos termos do parágrafo 10 do art. 66, observado o limite de 30% (trinta por cento) do saldo devedor do ICMS OP apurado."},
};

void AtualizarCreditosExtraApuracaoMG(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"MG", kGrupoAjustesMG, LancaOutraOpe, kControleDeCredito, "Registro 1200"},
                   kControleDeCreditoMG);
    for (CodigoOperacao operacao = 28540; operacao <= 28558; ++operacao) {
      conv.IncProgresso(Format("Alterando Tipo Ajuste do código de ajuste %d", operacao));
      AtualizarOperacaoFis(conv, operacao, "OPERACAOFISAJUSTE", Sql("TIPOAJUSTE = %s", kUsoDeCredito[0].tipo));
    }
  });
}

constexpr OperacaoDeAjuste kEstornosMG[] = {
    // operation, adjustment code, first day, description, classification
    {28456, "26000997", kInicioMG,
     "Estorno de débito, Apuração 4, Resp.: Própria, Apur.: A apurar, Mercadoria, Outros Ajustes – operações sem crédito presumido – importação de vinho",
     "Estorno de Débito"},
    {28457, "26000998", kInicioMG,
     "Estorno de débito, Apuração 4, Resp.: Própria, Apur.: A apurar, Mercadoria, Outros Ajustes – operações sem crédito presumido – fertilizantes – depósito em outra UF",
     "Estorno de Débito"},
    {28458, "26000999", kInicioMG,
     "Estorno de débito, Apuração 4, Resp.: Própria, Apur.: A apurar, Mercadoria, Outros Ajustes – operações sem crédito presumido",
     "Estorno de Débito"},
    {28459, "56000997", kInicioMG,
     "Estorno de crédito, Apuração 4, Resp.: Própria, Apur.: A apurar, Mercadoria, Outros Ajustes – operações sem crédito presumido – importação de vinho",
     "Estorno de Crédito"},
    {28461, "56000998", kInicioMG,
     "Estorno de crédito, Apuração 4, Resp.: Própria, Apur.: A apurar, Mercadoria, Outros Ajustes – operações sem crédito presumido – fertilizantes – depósito em outra UF",
     "Estorno de Crédito"},
    {28462, "56000999", kInicioMG,
     "Estorno de crédito, Apuração 4, Resp.: Própria, Apur.: A apurar, Mercadoria, Outros Ajustes – operações sem crédito presumido",
     "Estorno de Crédito"},
};

void CriarEstornosMG(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"MG", kGrupoAjustesMG, LancaOpeCompl, kAjusteDoDocumento}, kEstornosMG);
  });
}

constexpr Data kInicioSC = 2022y / 3 / 1;

constexpr OperacaoDeAjuste kApuracaoSC[] = {
    // operation, adjustment code, first day, description, classification, group
    {74679, "000014", kInicioSC,
     "Apuração especial do ICMS diferido na saída de Biodiesel do estabelecimento produtor (débito)"},
    {57337, "020091", kInicioSC,
     "Apuração especial do ICMS diferido na saída de Biodiesel do estabelecimento produtor (crédito)"},
    {57338, "020092", kInicioSC,
     "Apuração especial do credito presumido na saída de Biodiesel produzido pelo próprio estabelecimento beneficiário",
     "DCIP T3 133", kGrupoDcipSC},
};
constexpr OperacaoDeAjuste kDocumentoSC[] = {
    {57331, "10000096", kInicioSC,
     "Crédito presumido na saída interna de telhas onduladas de fibrocimento (NCM 6811.82.00)", "DCIP T3 132",
     kGrupoDcipSC},
    {57332, "10000097", kInicioSC,
     "Crédito presumido na importação de insumos com diferimento – Anexo 2, art. 266, I, f", "DCIP T3 134",
     kGrupoDcipSC},
    {57333, "10000098", kInicioSC,
     "Crédito presumido na saída de materiais uso medicinal, cirúrgico, dentário ou veterinário, sem similar no estado, recebido de outro integrante do grupo econômico",
     "DCIP T3 135", kGrupoDcipSC},
    {15191, "40000009", kInicioSC, "ICMS ressarcido ao produtor de Biodiesel."},
};

void CriarAjustesSC(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"SC", kGrupoAjustesSC, LancaOpeCompl | LancaOutraOpe, kAjusteDaApuracao}, kApuracaoSC);
    CriarOperacoes(conv, {"SC", kGrupoAjustesSC, LancaOpeCompl, kAjusteDoDocumento}, kDocumentoSC);
  });
}

constexpr Data kInicioES = 2021y / 6 / 1;

constexpr OperacaoDeAjuste kCreditosES[] = {
    // operation, adjustment code, first day, description
    {48441, "020216", kInicioES, "CRÉDITO DE ICMS - Antecipação Parcial"},
    {48442, "020217", kInicioES,
     "OUTROS CRÉDITOS: crédito presumido do valor do imposto destinado a projetos culturais (art. 107, XLI)"},
    {48443, "020218", kInicioES,
     "OUTROS CRÉDITOS: crédito presumido do valor do imposto destinado a projetos desportivos (art. 107, XLII)"},
};

void CriarCreditosES(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"ES", kGrupoAjustesES, LancaOutraOpe, kAjusteDaApuracao, "Outros Créditos"}, kCreditosES);
  });
}

constexpr TextoDeOperacao kClassificacoes[] = {
    {2640, "2.07"}, {2647, "3.05"}, {2619, "3.02.10"}, {2649, "3.02.08"}, {2677, "3.02.07"},
};
constexpr TextoDeOperacao kDescricoes[] = {
    {2610, "Revenda de mercadorias para o Exterior"},
    {2638, "Venda de Mercadorias industrializadas pelo Contribuinte para o Exterior"},
    {2649, "Prestação de Serviços Sujeitos ao Anexo III para o Exterior"},
    {70030, "Prestação de Serviços relacionados nos subitens 7.02 e 7.05 e tributados pelo Anexo III para o Exterior"},
    {2681, "Prestação de Serviços Sujeitos ao Anexo IV para o Exterior"},
    {70050, "Prestação de Serviços relacionados nos subitens 7.02 e 7.05 e tributados pelo Anexo IV para o Exterior"},
    {2682, "Prestação de Serviços Sujeitos ao Anexo V para o Exterior"},
};

void AtualizarExportacoesDoSimplesNacional(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    AlterarClassificacoes(conv, kClassificacoes, "Alterando Classificação do código de ajuste %d");
    AlterarDescricoes(conv, kDescricoes, "Alterando Descrição do código de ajuste %d");
    conv.IncProgresso("Criando nova operação fiscal de ajustes 70105...");
    CriarOperacaoFis(conv, {70105, "Atividades com incidência simultânea de IPI e de ISS, exceto para o Exterior",
                            kGrupoSimplesNacional, NaoLanca, "2.06"});
  });
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  AtualizarCreditosExtraApuracaoMG(conv);
  CriarEstornosMG(conv);
  CriarAjustesSC(conv);
  CriarCreditosES(conv);
  AtualizarExportacoesDoSimplesNacional(conv);
}

}  // namespace hublo
