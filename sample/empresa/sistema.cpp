/*
 * Creates the system tables: options, users with their interface objects, notices, and the order
 * of the history tables. No foreign keys are declared here, so links hold by value only, such as
 * the user name FOLHA, which appears in both OPCAOSISTEMA and USUARIO.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

// The key of CFGPERFORMANCE is the pair of NOMEINTERNO and CONFIGURACAO, so nFisDPConsultaNotas
// fits twice, with 1 and with 2. A key on the name alone would reject the second row.
void CriarOpcoes(TnDMConvBase& conv) {
  // Layout 7 is the simplified eSocial layout, which some releases ask for before they touch the payroll events.
  NovaTabela(conv, "OPCAOSISTEMA", {{"CODIGOOPCAO", ftSmallint}},
             {{"VERSAOLEIAUTEESOCIAL", ftSmallint},
              {"VERSAOLEIAUTEEFDREINF", ftSmallint},
              {"ESOCIALDATAPRODSIMPLIFICADO", ftDate},
              SimNao("COMITARTRANSACAOAUTO"),
              SimNao("DESCRICAODARFCOTAS"),
              {"ORDEMEVENTO", ftSmallint},
              {"NOMEUSUARIOORDEMEVENTO", ftString, 30}})
      .Linhas({{1, 7, 5, 2021y / 5 / 10, "1", "1", 1, "FOLHA"}});

  // One name is stored twice, which the key of 22.4.0 no longer allows.
  NovaTabela(conv, "CFGPERFORMANCE", {{"NOMEINTERNO", ftString, 100}, {"CONFIGURACAO", ftSmallint}})
      .Linhas({{"nFisDPConsultaNotas", 1}, {"nFisDPConsultaNotas", 2}, {"nFpaDPCalculo", 1}});

  NovaTabela(conv, "EDOCCATEGORIA", {{"CODIGOCATEGORIA", ftInteger}}, {{"NOMECATEGORIA", ftString, 50}})
      .Linhas({{1, "Guias"}});
}

void CriarUsuarios(TnDMConvBase& conv) {
  // User 0 has no rows in the tables below; they use user 1.
  NovaTabela(conv, "USUARIO", {kUsuario}, {{"NOMEUSUARIO", ftString, 30}}).Linhas({{0, "SISTEMA"}, {1, "FOLHA"}});

  NovaTabela(conv, "CFGUSUARIO", {kUsuario, {"NOMEOBJETO", ftString, 100}})
      .Linhas({{1, "nCtbDPConsultaContaCtbcxGridDBTableView"},
               {1, "nFisDPConsultaNotascxGridDBTableView"},
               {1, "nFrmPainelJobscxGrid"},
               {1, "nFrmPainelObrigacaocxGrid"},
               {1, "nOrvoPainelPesquisascxGrid"},
               {1, "nFrmPainelFeriascxGrid"}});
}

// The two tables share the columns kTipo and kNumero but no foreign key; adding one would reject
// the recipient of notice 2.
void CriarAvisos(TnDMConvBase& conv) {
  constexpr Campo kTipo{"TIPOKTZAVISO", ftFixedChar, 1};
  constexpr Campo kNumero{"NUMEROKTZAVISO", ftInteger};

  NovaTabela(conv, "KTZAVISO", {kTipo, kNumero}, {{"ASSUNTO", ftString, 100}})
      .Linhas({{"1", 1, "Fechamento da folha"}});

  // Notice 2 is gone and left its recipient behind.
  NovaTabela(conv, "KTZAVISODESTIN", {kTipo, kNumero, kUsuario}).Linhas({{"1", 1, 1}, {"1", 2, 1}});
}

void CriarOrdemDoHistorico(TnDMConvBase& conv) {
  // Both tables get the same columns and rows. ORDEM alone is the key, so a position can be taken
  // once in each table.
  for (const char* tabela : {"ORDEMHISTORICO", "ORDEMHISTORICOPREDADOS"}) {
    NovaTabela(conv, tabela, {{"ORDEM", ftInteger}}, {{"TABELAHISTORICO", ftString, 30}})
        .Linhas({{1, "EVENTOHS"}, {2, "FUNCSALARIOHS"}});
  }
}

}  // namespace

void CriarSistema(TnDMConvBase& conv) {
  CriarOpcoes(conv);
  CriarUsuarios(conv);
  CriarAvisos(conv);
  CriarOrdemDoHistorico(conv);
}

}  // namespace hublo::sample
