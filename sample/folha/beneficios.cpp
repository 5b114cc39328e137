/*
 * Builds the sample of employee benefits: health plan operators, the plans of two contracts, and
 * transport, meal and other allowances. CriarBeneficios runs three steps that share no handle;
 * inside each one, details are chained to their master, and every level repeats the whole key
 * above it. January 2021 is the month that most of the dated rows share.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

constexpr Campo kValor = Dinheiro("VALOR");
constexpr Campo kQuantidade{"QUANTIDADE", ftSmallint};
constexpr Data kJaneiro = 2021y / 1 / 1;

// Four levels deep, with a key that grows by one column at each: {1, 2}, then {1, 2, 1}, then the
// month, then a sequence. Only the last level carries the price, 210, so a price is reached
// through operator, plan type and month.
void CriarOperadorasDeSaude(TnDMConvBase& conv) {
  NovaTabela(conv, "EMPOPERADORAPLANOSAUDE", {kEmpresa, {"CODIGOOUTEMPEMP", ftSmallint}})
      .Linhas({{1, 2}})
      .Detalhe("OPERADORATIPOPLANOSAUDE", "FKOPERADORATIPOPLANOSAUDEEMPOP", {{"CODIGOTIPOPLANOSAUDE", ftSmallint}},
               {kDescricao})
      .Linhas({{1, 2, 1, "Enfermaria"}})
      .Detalhe("OPERTPPLANOSAUDEHIST", "FKOPERTPPLANOSAUDEHISTOPER", {kCompet})
      .Linhas({{1, 2, 1, kJaneiro}})
      .Detalhe("OPERTPPLANOSAUDEDET", "FKOPERTPPLANOSAUDEDETHIST", {kSeq}, {kValor})
      .Linhas({{1, 2, 1, kJaneiro, 1, 210}});
}

void CriarPlanosDeSaude(TnDMConvBase& conv) {
  constexpr Campo kParteDaEmpresa = Dinheiro("VALORBENFEMP");
  constexpr Data kAdesao = 2020y / 1 / 1;

  const Tabela plano = NovaTabela(conv, "FUNCPLANOSAUDE", {kEmpresa, kContrato, kOutraEmpresa, kDataInicial},
                                  {kDataFinal, kValor, kParteDaEmpresa});
  plano.Linhas({{1, 1, 2, kAdesao, Null, 105, 105}, {1, 2, 2, kAdesao, Null, 90, 90}});

  // Both details start from the plan handle; chained to each other, the expenses would hang under
  // a dependant. The dependant's row is the plan key plus dependant 3, with a value of 80 of which
  // VALORBENFEMP is 0, while in the plans themselves the two amounts are equal.
  plano
      .Detalhe("FUNCPLANOSAUDEDEPEND", "FKFUNCPLANOSAUDEDEPENDPLANO", {kDependente}, {kValor, kParteDaEmpresa}, Cascade)
      .Linhas({{1, 1, 2, kAdesao, 3, 80, 0}});

  // Three expenses in two months.
  plano
      .Detalhe("FUNCPLANOSAUDEDESPESA", "FKFUNCPLANOSAUDEDESPESAPLANO", {kSeq}, {{"DATA", ftDate, NotNull}, kValor},
               Cascade)
      .Linhas({{1, 1, 2, kAdesao, 1, 2020y / 12 / 31, 35},
               {1, 1, 2, kAdesao, 2, 2021y / 1 / 18, 62.4},
               {1, 2, 2, kAdesao, 1, kJaneiro, 35}});
}

void CriarVales(TnDMConvBase& conv) {
  NovaTabela(conv, "LINHATRANSP", {{"CODIGOLINHAVT", ftSmallint}}, {kDescricao})
      .Linhas({{1, "Circular Centro"}})
      .Detalhe("VALORLINTRANSP", "FKVALORLINTRANSPLINHATRANSP", {kDataInicial}, {kValor})
      .Linhas({{1, kJaneiro, 4.5}});

  // Meals and the benefit below follow one pattern: a master row for contract and month, and the
  // quantity in a numbered detail. Thus {1, 1, 1, kJaneiro, 1, 25} is sequence 1 with a quantity
  // of 25.
  NovaTabela(conv, "REFEICAOQTDE",
             {kEmpresa, kContrato, {"CODIGOESCALAREFEICAO", ftSmallint}, {"COMPETREFEICAO", ftDate}})
      .Linhas({{1, 1, 1, kJaneiro}})
      .Detalhe("REFEICAOQTDEDET", "FKREFEICAOQTDEDETREFEICAOQTDE", {kSeq}, {kQuantidade})
      .Linhas({{1, 1, 1, kJaneiro, 1, 25}});

  NovaTabela(conv, "BENEFICIOQTDE", {kEmpresa, kContrato, kCompet})
      .Linhas({{1, 1, kJaneiro}})
      .Detalhe("BENEFICIOQTDEDET", "FKBENFCIOQTDEDETBENEFICIOQTDE", {kSeq}, {kQuantidade})
      .Linhas({{1, 1, kJaneiro, 1, 1}});
}

}  // namespace

void CriarBeneficios(TnDMConvBase& conv) {
  CriarOperadorasDeSaude(conv);
  CriarPlanosDeSaude(conv);
  CriarVales(conv);
}

}  // namespace hublo::sample
