/*
 * Creates the people and firms that the companies deal with, in two independent pairs of tables.
 * In each pair the second table refers to the first by foreign key, so the first is filled before
 * it.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

void CriarClientesEFornecedores(TnDMConvBase& conv) {
  NovaTabela(conv, "PESSOA", {kPessoa}, {{"NOMEPESSOA", ftString, 100}, kInscricaoFederal, kEstado})
      .Linhas({{1, "Moinho Vento Sul Ltda", "11.111.111/0001-11", "RS"},
               {2, "Mercearia da Esquina ME", "22.222.222/0001-22", "SC"},
               {3, "Elias Campobelo", "333.333.333-33", "SC"}});

  // Ties person 3 to the legal entity 1. Only CODIGOPESSOA has a foreign key; CODIGOPESSOAJURIDICA
  // matches by value.
  NovaTabela(conv, "PESSOAPRODUTORRURAL", {kPessoa}, {{"CODIGOPESSOAJURIDICA", ftInteger}})
      .Refere("FKPESSOAPRODUTORRURALPESSOA", "CODIGOPESSOA", "PESSOA")
      .Linhas({{3, 1}});
}

void CriarOutrasEmpresas(TnDMConvBase& conv) {
  NovaTabela(conv, "OUTRAEMPRESA", {kOutraEmpresa}, {{"NOMEOUTEMP", ftString, 100}})
      .Linhas({{1, "Limpeza Brilho Certo Ltda"}, {2, "Plano de Saúde Vida Mansa S/A"}});

  // The key is the pair, so company 1 can have both firms and firm 1 can serve both companies.
  NovaTabela(conv, "OUTRAEMPEMP", {kEmpresa, kOutraEmpresa})
      .Refere("FKOUTRAEMPEMPOUTRAEMPRESA", "CODIGOOUTEMP", "OUTRAEMPRESA")
      .Linhas({{1, 1}, {1, 2}, {2, 1}});
}

}  // namespace

void CriarPessoas(TnDMConvBase& conv) {
  CriarClientesEFornecedores(conv);
  CriarOutrasEmpresas(conv);
}

}  // namespace hublo::sample
