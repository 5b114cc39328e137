/*
 * Creates the unions with their dated agreements, contributions and wage values, and then the
 * contribution of an establishment. Tables below SINDICATO take the union's code as the start of
 * their key and need its row first. The second group stores a union code without declaring a
 * reference to SINDICATO.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

void CriarConvencoes(TnDMConvBase& conv) {
  constexpr Data kAnterior = 2019y / 5 / 1;
  constexpr Data kAtual = 2020y / 5 / 1;

  const Tabela sindicato = NovaTabela(conv, "SINDICATO", {kSindicato},
                                      {{"NOMESIND", ftString, 100},
                                       {"SIGLASIND", ftString, 20},
                                       kDataInicial,
                                       {"PATRONAL", ftSmallint},
                                       {"TIPOENTID", ftSmallint},
                                       kInscricaoFederal});
  sindicato.Linhas({{1, "Sindicato dos Padeiros do Vale", "SPV", kDesdeSempre, 0, 1},
                    {2, "Sindicato dos Mestres do Planalto", "SMP", kDesdeSempre, 0, 1}});

  // Agreements have no columns beyond the key: a row only says that one starts on that date. Union
  // 1 has two, a year apart.
  sindicato.Detalhe("SINDCONVENCAO", "FKSINDCONVENCAOSINDICATO", {kDataInicial})
      .Linhas({{1, kAnterior}, {1, kAtual}, {2, 2020y / 3 / 1}});
  sindicato.Detalhe("SINDCONTRIB", "FKSINDCONTRIBSINDICATO", {{"TIPOCONTRIB", ftSmallint}, kDataInicial})
      .Linhas({{1, 1, kAtual}});

  // Linhas hands back the same table, so the second Detalhe hangs from SINDNORMATIVO, not from
  // SINDICATO. From 2020-05-01 the general value is 1450; position 903 has 1790, and 909 has the
  // same 1450.
  sindicato.Detalhe("SINDNORMATIVO", "FKSINDNORMATIVOSINDICATO", {kDataInicial}, {Dinheiro("VALORNORMATIVO")})
      .Linhas({{1, kAnterior, 1380}, {1, kAtual, 1450}})
      .Detalhe("NORMATIVODET", "FKNORMATIVODETSINDNORMATIVO", {kSeq}, {kCargo, Dinheiro("VALORNORMATIVO")}, Cascade)
      .Linhas({{1, kAnterior, 1, 903, 1700}, {1, kAtual, 1, 903, 1790}, {1, kAtual, 2, 909, 1450}});

  NovaTabela(conv, "ANUIDADEHIST", {{"CODIGOANUIDADE", ftSmallint}, kDataInicial}).Linhas({{1, kAtual}});
  NovaTabela(conv, "FAIXAVALORADICIONALHIST", {{"CODIGOFAIXA", ftSmallint}, kDataInicial}).Linhas({{1, kAtual}});
}

void CriarContribuicaoPatronal(TnDMConvBase& conv) {
  NovaTabela(conv, "ESTABCONTRIBSINDPER", {kEmpresa, kEstab, kDataInicial})
      .Linhas({{1, 1, 2021y / 1 / 1}})
      .Detalhe("ESTABSIND", "FKESTABSINDESTABCONTRIBSINDPER", {kSindicato})
      .Linhas({{1, 1, 2021y / 1 / 1, 1}});
}

}  // namespace

void CriarSindicatos(TnDMConvBase& conv) {
  CriarConvencoes(conv);
  CriarContribuicaoPatronal(conv);
}

}  // namespace hublo::sample
