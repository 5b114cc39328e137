#include "conversion/shared/dcip.h"

#include "conversion/shared/operacoes.h"

namespace hublo {
namespace {

constexpr CodigoOperacao kSubstituidas[] = {57346, 57348, 57349, 57350, 57351};
constexpr Data kUltimoDia = 2022y / 9 / 30;
constexpr Data kInicio = 2022y / 10 / 1;

constexpr OperacaoDeAjuste kSucessoras[] = {
    // operation, adjustment code, first day, description, classification
    {57352, "10000033", kInicio,
     "Crédito presumido na saída de artigos têxteis, de vestuário, artefatos de couro e seus acessórios promovidas por estabelecimento industrial.",
     "DCIP T3 158"},
    {57353, "10000047", kInicio,
     "Crédito Presumido - Beneficiário Regime Especial. Lei 10297/96, Art.43. Na saída subsequente de mercadoria, nas hipóteses dos TTDs 409, 410 ou 411.",
     "DCIP T3 159"},
    {57354, "10000066", kInicio,
     "Crédito Presumido - Remetente. Na operação interestadual de venda a consumidor realizada por internet ou telemarketing.",
     "DCIP T3 160"},
    {57355, "10000048", kInicio, "Crédito Presumido - Lei 10297/96, Art. 43. Nas hipóteses do TTD 425.", "DCIP T3 161"},
    {57356, "20000003", kInicio,
     "Estorno do débito relativo a saída subsequente de mercadorias em operações alcançadas pelo TTD dos benefícios 409, 410 ou 411",
     "DCIP T4 26"},
};

}  // namespace

void SubstituirOperacoesDcip(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualização Operação DCIP - Quadros DIME 15 e 16...");
  EmTransacao(conv, [&] {
    for (const CodigoOperacao operacao : kSubstituidas) {
      for (const SeqETipo& linha : kAjusteDoDocumento)
        AlterarDataFim(conv, {operacao, DaSequencia(linha.seq), kUltimoDia});
    }
  });

  conv.IncProgresso("Inserindo novas operações DCIP - Quadros DIME 15 e 16...");
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"SC", kGrupoDcipSC, LancaOpeCompl, kAjusteDoDocumento}, kSucessoras, SemAnuncio);
  });
}

}  // namespace hublo
