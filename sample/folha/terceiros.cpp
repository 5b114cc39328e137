/*
 * Creates the services, the outside people and the payments made to them or to other companies.
 * ESOCIALEVENTO must already hold 1099, 2999 and 9201, the codes that the services refer to. Each
 * payment table takes the key of its parent, and the order of that key differs between the two
 * branches.
 */
#include "sample/subjects.h"

namespace hublo::sample {

void CriarTerceiros(TnDMConvBase& conv) {
  constexpr Campo kServico{"CODIGOSERVICO", ftInteger};
  constexpr Campo kValor = Dinheiro("VALOR");
  constexpr Data kJaneiro = 2021y / 1 / 1;

  // Someone has registered service 9062 by hand, ahead of the release that brings it.
  NovaTabela(conv, "SERVICOTERC", {kServico},
             {{"DESCRSERVICO", ftString, 100},
              {"TIPOEVENTO", ftSmallint},
              {"ORIGEMGPS", ftSmallint},
              kNaturezaESocial,
              {"INCIDESOCIALCP", ftSmallint},
              {"INCIDESOCIALIRRF", ftSmallint},
              {"INCIDESOCIALFGTS", ftSmallint},
              {"INCIDESOCIALCONTRSIND", ftSmallint}})
      .Refere("FKSERVICOTERCESOCIALEVENTO", "CODIGOEVENTOESOCIAL", "ESOCIALEVENTO")
      .Linhas({{1, "Manutenção", 1, 2, 1099, 11, 11, 0, 0},
               {2, "Reembolso de despesas", 1, 2, 2999, 0, 0, 0, 0},
               {9062, "INSS patronal", 3, 2, 9201, 31, 0, 0, 0}});

  const Tabela terceiro = NovaTabela(conv, "TERCEIRO", {{"CODIGOTERC", ftInteger}}, {{"NOMETERC", ftString, 70}});
  terceiro.Linhas({{1, "Paulo Chavefenda"}});
  terceiro.Detalhe("TERCEIROBANCO", "FKTERCEIROBANCOTERCEIRO", {kEmpresa}, {kBanco, kAgencia})
      .Linhas({{1, 1, 1, 1203}});
  // The third party's code leads the key here, before the company: the row is third party 1,
  // company 1, January, sequence 1, value 450.
  terceiro.Detalhe("TERCEIROPGTO", "FKTERCEIROPGTOTERCEIRO", {kEmpresa, kCompet, kSeq}, {kValor})
      .Linhas({{1, 1, kJaneiro, 1, 450}});

  // Here the company leads. The detail row adds service 1 and the value 1800 to the four key
  // values of its payment.
  NovaTabela(conv, "OUTRAEMPPGTO", {kEmpresa, kOutraEmpresa, kCompet, kSeq})
      .Linhas({{1, 1, kJaneiro, 1}})
      .Detalhe("OUTRAEMPPGTOSERVICO", "FKOUTRAEMPPGTO", {kServico}, {kValor})
      .Linhas({{1, 1, kJaneiro, 1, 1, 1800}});
}

}  // namespace hublo::sample
