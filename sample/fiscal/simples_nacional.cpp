/*
 * Builds the Simples Nacional sample: tables of reductions and increases, the option dates of
 * company 1, the tables that each establishment takes from such a date, and two tables of totals.
 */
#include "sample/subjects.h"

namespace hublo::sample {

void CriarSimplesNacional(TnDMConvBase& conv) {
  constexpr Campo kDataDaOpcao{"DATASSIMPLESFEDERAL", ftDate};

  // The description is all that tells which tax a table is for.
  NovaTabela(conv, "TABSSIMPLES", {{"CODIGO", ftInteger}}, {kDescricao, {"TIPO", ftSmallint}, {"ANOBASE", ftSmallint}})
      .Linhas({{1, "Redução de ICMS", 1, 2018},
               {2, "Majoração de ISS", 2, 2018},
               {3, "Redução de ISS e ICMS", 1, 2020},
               {4, "Cesta básica", 1, 2020}});

  NovaTabela(conv, "OPCAOSSIMPLESFEDERAL", {kEmpresa, kDataDaOpcao}).Linhas({{1, 2018y / 1 / 1}, {1, 2020y / 1 / 1}});

  // The four codes match TABSSIMPLES by value alone, with no reference declared. In 2018
  // establishment 1 has table 1 as CODTABSSREDICMS and table 2 as CODTABSSMAJISSQN; in 2020 it has
  // 4 and, as CODTABSSREDISSQN, 3.
  NovaTabela(conv, "OPCAOSSIMPLESFEDERALRED", {kEmpresa, kEstab, kDataDaOpcao},
             {{"CODTABSSREDICMS", ftInteger},
              {"CODTABSSMAJICMS", ftInteger},
              {"CODTABSSMAJISSQN", ftInteger},
              {"CODTABSSREDISSQN", ftInteger}})
      .Linhas({{1, 1, 2018y / 1 / 1, 1, Null, 2, Null},
               {1, 1, 2020y / 1 / 1, 4, Null, Null, 3},
               {1, 2, 2020y / 1 / 1, 1, Null, Null, Null}});

  for (const char* tabela : {"TOTALSSIMPLESFEDERALCALC", "TOTALSSIMPLESFEDERALRESUMO"}) {
    NovaTabela(conv, tabela, {kEmpresa, {"DATATOTAL", ftDate}}, {Dinheiro("VALORTOTAL")})
        .Linhas({{1, 2021y / 1 / 31, 2874.12}});
  }
}

}  // namespace hublo::sample
