// The gains, losses and expenses of an entity in liquidation: five additions and five exclusions in each variant of the
// registers M300 (IRPJ) and M350 (CSLL).

#include "conversion/shared/ecf.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr int kAdicoes = 5;

constexpr std::string_view kDescricoes[] = {
    "Ganho decorrente da mensuração de ativo pelo valor de liquidação – Realização",
    "Perda decorrente da mensuração de ativo pelo valor de liquidação",
    "Despesa estimada para realização do ativo - Entidade em Liquidação",
    "Ganho decorrente do reconhecimento de ativo não registrado até a data de início de liquidação - Realização",
    "Perda decorrente da baixa de ativo registrado até a data de início de liquidação",
    "(-) Ganho decorrente da mensuração de ativo pelo valor de liquidação",
    "(-) Perda decorrente da mensuração de ativo pelo valor de liquidação - Realização",
    "(-) Despesa estimada para realização do ativo - Entidade em Liquidação - Realização",
    "(-) Ganho decorrente do reconhecimento de ativo não registrado até a data de início de liquidação",
    "(-) Perda decorrente da baixa de ativo registrado até a data de início de liquidação - Efetiva saída do ativo do patrimônio da pessoa jurídica ou da extinção desta",
};

/// The first of five lines that follow one another. The code "91.45" is {91, 45}, and the next is "91.50".
struct Trecho {
  int ordem;
  int linha;
  int sublinha;
};

struct Variante {
  std::string_view letra;
  /// The others follow in steps of 5.
  CodigoOperacao primeiraOperacao;
  Trecho adicoes;
  Trecho exclusoes;
};

constexpr Variante kM300[] = {
    {"A", 82135, {2385, 91, 45}, {4015, 166, 45}},
    {"B", 85085, {2391, 90, 50}, {4385, 198, 50}},
    {"C", 89350, {2470, 77, 60}, {4260, 137, 60}},
    {"R", 90005, {6410, 265, 45}, {8000, 340, 45}},
};

constexpr Variante kM350[] = {
    {"A", 94000, {2160, 91, 45}, {3600, 166, 45}},
    {"B", 96030, {2320, 90, 50}, {4271, 198, 50}},
    {"C", 98990, {2151, 77, 60}, {3531, 137, 60}},
    {"R", 106000, {5751, 265, 45}, {7151, 340, 45}},
};

struct Linha {
  CodigoOperacao operacao;
  std::string_view descricao;
  int ordem;
  std::string codigo;
  std::string_view tipo;
};

std::vector<Linha> Linhas(const Variante& variante) {
  std::vector<Linha> linhas;
  CodigoOperacao operacao = variante.primeiraOperacao;
  for (int item = 0; const std::string_view descricao : kDescricoes) {
    const bool adicao = item < kAdicoes;
    const Trecho& trecho = adicao ? variante.adicoes : variante.exclusoes;
    const int passo = item++ % kAdicoes;
    linhas.push_back({operacao, descricao, trecho.ordem + passo,
                      Format("%d.%d", trecho.linha, trecho.sublinha + 5 * passo), adicao ? kAdicao : kExclusao});
    operacao += 5;
  }
  return linhas;
}

void CriarLinhas(TnDMConvBase& conv, std::string_view registro, std::span<const Variante> variantes) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    for (const Variante& variante : variantes) {
      const std::vector<Linha> linhas = Linhas(variante);
      conv.IncProgresso(Format("Criando Operação Registros %s%s...", registro, variante.letra));
      for (const Linha& linha : linhas) CriarOperacaoDaEcf(conv, linha.operacao, registro, linha.descricao);
      conv.IncProgresso(Format("Criando Operação Fiscal Ordem %s%s...", registro, variante.letra));
      for (const Linha& linha : linhas) OrdenarNaEcf(conv, linha.operacao, linha.ordem);
      conv.IncProgresso(Format("Criando Lançamento ECF Operação Fiscal %s%s...", registro, variante.letra));
      for (const Linha& linha : linhas) CriarLancamentoDaEcf(conv, linha.operacao, linha.codigo, linha.tipo);
    }
  });
}

}  // namespace

void CriarLinhasDoM300(TnDMConvBase& conv) {
  CriarLinhas(conv, "M300", kM300);
}

void CriarLinhasDoM350(TnDMConvBase& conv) {
  CriarLinhas(conv, "M350", kM350);
}

}  // namespace hublo
