#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

void AtualizarOperacoes568E567(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando operações fiscais 568 e 567");
  EmTransacao(conv, [&] {
    AlterarFimDasSequencias(conv, "Alterando data fim do código de ajuste 568",
                            {{568, DaSequencia(1), 2021y / 6 / 30}});
    conv.IncProgresso("Alterando codigo operação fiscal 567");
    AtualizarOperacaoFis(conv, 567, "OPERACAOFIS", "LANCAOUTRAOPE = 1");
  });
}

// Made with the other operations of PE, and removed again below.
constexpr OperacaoFisAjuste kDeducaoDoFecep{35785, 1, 3, 2018y / 9 / 1, kSemFim, "149980", "PE"};

void AtualizarComercioAtacadistaPE(TnDMConvBase& conv) {
  constexpr Data kJulhoDe2019 = 2019y / 7 / 31;
  constexpr Data kFimDe2021 = 2021y / 12 / 31;
  constexpr Data kInicio = 2022y / 1 / 1;

  conv.Reconectar();
  EmTransacao(conv, [&] {
    AlterarFimDasSequencias(
        conv, "Atualizando data fim dos códigos de ajuste 35400, 35405, 35410, 35415, 35420, 35450, 35455, 35700...",
        {{35450, DaSequencia(1), kFimDe2021},
         {35455, DaSequencia(1), kFimDe2021},
         {35400, DaSequencia(1), kJulhoDe2019},
         {35405, DaSequencia(1), kJulhoDe2019},
         {35410, DaSequencia(1), kJulhoDe2019},
         {35415, DaSequencia(1), kJulhoDe2019},
         {35420, DaSequencia(1), kJulhoDe2019},
         {35700, DaSequencia(1), kJulhoDe2019},
         {35330, DaSequencia(3), 2018y / 9 / 30}});
    CriarOperacoesFis(
        conv, "Inserindo novas operações fiscais - ICMS/PE 5.1.1 ...",
        {{35770,
          "Estorno de créditos: ajuste semestral - comércio atacadista - sistemática especial da Lei Nº 14.721/2012",
          kGrupoAjustesPE, LancaOutraOpe, "Estorno de Crédito"},
         {35775, "Outros créditos: ajuste semestral - comércio atacadista - sistemática especial da Lei Nº 14.721/2012",
          kGrupoAjustesPE, LancaOutraOpe, "Outro Crédito"},
         {35780, "Dedução: comércio atacadista - sistemática especial da Lei Nº 14.721/2012", kGrupoAjustesPE,
          LancaOutraOpe, "Dedução"},
         {35785,
          "Dedução: parcela do Fundo de Combate e Erradicação da Pobreza (FECEP) no ICMS da substituição tributária, nas saídas internas",
          kGrupoAjustesPE, LancaOutraOpe, "Dedução"}});
    CriarAjustesFis(conv, "Inserindo novos ajustes operações fiscais - - ICMS/PE 5.1.1 ...",
                    {{35770, 1, 2, kInicio, kSemFim, "018080", "PE"},
                     {35775, 1, 2, kInicio, kSemFim, "028080", "PE"},
                     {35780, 1, 2, kInicio, kSemFim, "048080", "PE"},
                     kDeducaoDoFecep});
  });
}

void AtualizarVendaDiretaSC(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    AlterarFimDasSequencias(conv, "Atualizando data fim do código de ajuste 57075...",
                            {{57075, DaSequencia(1), 2021y / 6 / 30}});
    CriarOperacoesFis(
        conv, "Criando nova Operação de Ajuste Fiscal da Tabela 3 do DCIP...",
        {{57076,
          "Operações Interestaduais de Venda Direta a Consumidor Realizada por Internet ou Telemarketing - Exige Comunicação – An2. Art. 21, XV",
          kGrupoDcipSC, LancaOpeCompl | LancaOutraOpe, "DCIP T3 123"}});
    CriarAjustesFis(conv, "Inserindo nova sequência de ajuste de operação fiscal - SC10000066...",
                    {{57076, 1, 1, 2021y / 7 / 1, kSemFim, "10000066", "SC"}});
  });
}

void CriarDebitoDeEnergiaRS(TnDMConvBase& conv) {
  constexpr Data kInicio = 2019y / 3 / 1;

  conv.Reconectar();
  EmTransacao(conv, [&] {
    CriarOperacoesFis(
        conv, "Inserindo nova operações fiscais - ICMS/RS 5.3...",
        {{74617,
          "Outros Débitos – energia elétrica – liquidação mercado de curto prazo – CONV ICMS 15/2007 – para registro do valor previsto no Título I, Capítulo XXXIX, subitem 1.3.2, alínea “b”, da IN DRP 045/98",
          kGrupoIcmsRS, LancaOpeCompl, "Outros Débitos"}});
    CriarAjustesFis(
        conv, "Inserindo novos ajustes para operações fiscais - ICMS/RS 5.3...",
        {{74617, 1, 1, kInicio, kSemFim, "40003913", "RS"}, {74617, 2, 6, kInicio, kSemFim, "40003913", "RS"}});
  });
}

void AumentarComplementoDoHistorico(TnDMConvBase& conv) {
  conv.Reconectar();
  for (const char* tabela : {"LCTOFISENT", "LCTOFISSAI"}) {
    conv.IncProgresso(Format("Atualizando tamanho do campo COMPLHIST da tabela %s", tabela));
    conv.MudarTipoCampo(tabela, "COMPLHIST", ftString, 2000);
  }
}

void RemoverDeducaoDoFecepPE(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Remoção Operação Fiscal 35785...");
    ExcluirOperacaoFisAjuste(conv, kDeducaoDoFecep.operacao, kDeducaoDoFecep.seq, kDeducaoDoFecep.tipo);
    ExcluirOperacaoFis(conv, kDeducaoDoFecep.operacao);
  });
}

void CorrigirDescricaoDoImpostoRetido(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Atualizando Descrição da Operação Fiscal 911...");
    AlterarDescricaoDaOperacao(conv, 911, "Imposto retido e recolhido com regime especial de apuração mensal");
  });
}

}  // namespace

void ConverterOperacoesFiscais(TnDMConvBase& conv) {
  AtualizarOperacoes568E567(conv);
  AtualizarComercioAtacadistaPE(conv);
  AtualizarVendaDiretaSC(conv);
  CriarDebitoDeEnergiaRS(conv);
  AumentarComplementoDoHistorico(conv);
  RemoverDeducaoDoFecepPE(conv);
  CorrigirDescricaoDoImpostoRetido(conv);
}

}  // namespace hublo
