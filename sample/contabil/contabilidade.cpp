/*
 * Creates and fills the accounting sample: a chart of accounts, journals, fiscal years with report
 * settings, and the tables for posting payroll. Each step creates a table with its key columns
 * first, inserts rows whose values follow the column order, and may hang detail tables on the
 * returned handle. The steps share account codes such as 240 and history codes 1 and 15 by value
 * only; none declares a foreign key into another step's tables.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

constexpr Campo kHistorico{"CODIGOHISTCTB", ftSmallint};

void CriarPlanoDeContas(TnDMConvBase& conv) {
  constexpr Campo kTipoConta{"TIPOCONTA", ftSmallint};

  const Tabela plano = NovaTabela(conv, "PLANOESPEC", {kEmpresa, kContaCtb}, {{"DESCRCONTA", ftString, 50}});
  // Later rows name accounts by these codes; 240, the capital account, is the one used wherever an
  // equity account is needed.
  plano.Linhas({{1, 11, "Bancos"}, {1, 240, "Capital social"}, {1, 310, "Vendas"}});

  // No key column is added, so an account has at most one row here. The row opens with its
  // parent's key, 1 and 11, and that account must already exist.
  plano
      .Detalhe("PLANOESPECPLANOANTERIOR", "FKPLANOANTERIORPLANOESPEC", {},
               {{"CLASSIFCONTAANTERIOR", ftString, 30, NotNull}})
      .Linhas({{1, 11, "1.1.01.002"}});
  plano.Detalhe("PLANOESPECPLANOERP", "FKPLANOERPPLANOESPEC", {}, {{"DESCRCTBERP", ftString, 100, NotNull}})
      .Linhas({{1, 11, "Contas correntes"}});

  // The account types 8 to 24 and 29 to 44 belong to the statement of changes in equity.
  NovaTabela(conv, "DEFPLANOESPEC", {kEmpresa, kTipoConta}, {kContaCtb})
      .Linhas({{1, 1, 11}, {1, 8, 240}, {1, 25, 310}, {1, 44, 240}});
  // Together with the rows above, these sit at the edges of the two ranges: 8, 24 and 44 are
  // inside and point to account 240, while 7, 25 and 28 are just outside and point to 11 or 310.
  NovaTabela(conv, "DEFPLANOPADRAO", {{"CODIGOPLANOPADRAO", ftSmallint}, kTipoConta}, {kContaCtb})
      .Linhas({{1, 7, 11}, {1, 24, 240}, {1, 28, 310}});
}

void CriarLancamentos(TnDMConvBase& conv) {
  constexpr Campo kOrigem{"CODIGOORIGLCTOCTB", ftString, 2};

  NovaTabela(conv, "HISTORICOCTB", {kHistorico}, {{"DESCRHISTCTB", ftString, 100}})
      .Linhas({{1, "Venda conforme nota"}, {15, "Valor referente a"}});

  NovaTabela(conv, "ORIGEMLCTOCTB", {kOrigem}, {{"DESCRORIGLCTOCTB", ftString, 50}})
      .Linhas({{"FI", "Fiscal"}, {"FP", "Folha de Pagamento"}});

  // The three journals take their columns from this one place, so a change here reaches all of
  // them. Only LCTOCTB receives a row.
  const auto lancamentos = [&](std::string_view nome) {
    return NovaTabela(
        conv, nome, {kEmpresa, {"CHAVELCTOCTB", ftFMTBcd, 10}},
        {{"DATALCTOCTB", ftDate}, kOrigem, kHistorico, Dinheiro("VALORLCTOCTB"), {"TRANSCTB", ftFMTBcd, 10}});
  };
  lancamentos("LCTOCTB").Linhas({{1, 1, 2021y / 1 / 20, "FI", 1, 486.3, 1}});
  lancamentos("LCTOCTBEXCLUIDO");
  lancamentos("LCTOCTBRECSAL");
}

void CriarConfiguracoes(TnDMConvBase& conv) {
  // The start date is part of the key, which lets company 1 have one row for 2020 and another for
  // 2021.
  NovaTabela(conv, "CFGEMPRESACTB", {kEmpresa, {"DATAINICIALEXERC", ftDate}}, {{"DATAFINALEXERC", ftDate}})
      .Linhas({{1, 2020y / 1 / 1, 2020y / 12 / 31},
               {1, 2021y / 1 / 1, 2021y / 12 / 31},
               {2, 2021y / 1 / 1, 2021y / 12 / 31}});

  NovaTabela(conv, "OPCAOSPEDCTBDET", {kEmpresa, {"DATAOPCAO", ftDate}})
      .Linhas({{1, 2020y / 1 / 1}, {1, 2021y / 1 / 1}, {2, 2021y / 1 / 1}});

  NovaTabela(conv, "CFGDRE", {kEmpresa, kSeq}, {kDescricao}).Linhas({{1, 1, "Receita bruta"}});
  NovaTabela(conv, "CFGDMPLCONTA", {kEmpresa, kSeq}, {kContaCtb}).Linhas({{1, 1, 240}});
}

void CriarContabilizacaoDaFolha(TnDMConvBase& conv) {
  constexpr Campo kGrupo{"CODIGOGRUPOTABELACONTABIL", ftSmallint};

  // Group 0 must be in place before the rows of TABELACONTABIL, whose foreign key points to it.
  NovaTabela(conv, "GRUPOTABELACONTABIL", {kGrupo}, {kDescricao}).Linhas({{0, "Geral"}});

  // The codes 1500 to 1599 are those of the social-security entries.
  NovaTabela(conv, "TABELACONTABIL", {{"CODIGOTABCTB", ftSmallint}},
             {{"DESCRTABCTB", ftString, 100},
              kGrupo,
              {"FORMACTB", ftSmallint},
              {"TIPOLCTO", ftSmallint},
              {"NIVELLCTODEBITO", ftSmallint},
              {"NIVELLCTOCREDITO", ftSmallint},
              {"CODIGOHIST", ftSmallint},
              {"COMPLHIST", ftString, 100}})
      .Refere("FKTABELACONTABILGRUPO", "CODIGOGRUPOTABELACONTABIL", "GRUPOTABELACONTABIL")
      .Linhas({{100, "Salários", 0, 1, 3, 2, 2, 1, "salários do mês"},
               {1500, "INSS Empresa", 0, 1, 3, 2, 2, 15, "INSS do mês"}});

  // The row stops at TIPOARQ and leaves the last eleven columns out.
  NovaTabela(conv, "LAYOUTARQCONTABILIZACAO", {{"CODIGOLAYOUTCONTABILIZACAO", ftSmallint}},
             {{"DESCRLAYOUT", ftString, 100},
              {"NOMEARQ", ftString, 100},
              {"TIPOARQ", ftSmallint},
              {"FORMATOARQUIVO", ftFixedChar, 1},
              {"NATUREZALCTOCREDITO", ftString, 3},
              {"NATUREZALCTODEBITO", ftString, 3},
              {"NATUREZALCTOPARTIDADOBRADA", ftString, 3},
              {"QTDECONTASLINHA", ftFixedChar, 1},
              SimNao("CONSIDERARRATEIO"),
              SimNao("PARTIDADOBRADA"),
              SimNao("GERARCABSEPARADOLANC"),
              {"LAYOUTCABECALHO", ftString, 2000},
              {"LAYOUTTRAILLER", ftString, 2000},
              {"LAYOUTTRAILLERGERENCIAL", ftString, 2000}})
      .Linhas({{1, "Exportação simples", "[NomeEmpresa]", 1}});
}

}  // namespace

void CriarContabilidade(TnDMConvBase& conv) {
  CriarPlanoDeContas(conv);
  CriarLancamentos(conv);
  CriarConfiguracoes(conv);
  CriarContabilizacaoDaFolha(conv);
}

}  // namespace hublo::sample
