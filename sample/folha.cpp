/*
 * Builds a small payroll sample: contracts in pre-admission, and holiday events with the class
 * types that they name. Both steps create a table first and then insert rows through an explicit
 * column list, and CriarFolha runs them one after the other.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

void CriarPreAdmissoes(TnDMConvBase& conv) {
  CriarTabela(conv, "FUNCCONTRATOPRE", {{"CODIGOEMPRESA", ftSmallint}, {"CODIGOFUNCCONTR", ftInteger}},
              "CODIGOEMPRESA, CODIGOFUNCCONTR");
  // Both companies use contract 7.
  Linhas(conv, "FUNCCONTRATOPRE", "CODIGOEMPRESA, CODIGOFUNCCONTR", {{1, -1}, {1, 7}, {1, 8}, {2, 7}});
}

void CriarFerias(TnDMConvBase& conv) {
  CriarTabela(conv, "PROFTIPOAULA", {{"CODIGOEMPRESA", ftSmallint}, {"CODIGOPROFTIPOAULA", ftSmallint}},
              "CODIGOEMPRESA, CODIGOPROFTIPOAULA");
  Linhas(conv, "PROFTIPOAULA", "CODIGOEMPRESA, CODIGOPROFTIPOAULA", {{2, 1}});

  // One list serves both as the key and as the insert columns, so its order must match the values
  // below. The last value is the class type: company 2 uses 1, inserted above, while company 1 has
  // 0, which has no row in PROFTIPOAULA.
  constexpr std::string_view kChave =
      "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, SEQ, CODIGOPROFTIPOAULA";
  CriarTabela(conv, "FERIASEVDCTO",
              {{"CODIGOEMPRESA", ftSmallint},
               {"CODIGOPERCALCULO", ftInteger},
               {"CODIGOFUNCCONTR", ftInteger},
               {"DATAINICIAL", ftDate},
               {"DATAINICIALFERIAS", ftDate},
               {"SEQRECIBOFERIAS", ftSmallint},
               {"CODIGOEVENTO", ftSmallint},
               {"SEQ", ftSmallint},
               {"CODIGOPROFTIPOAULA", ftSmallint}},
              kChave);
  Linhas(conv, "FERIASEVDCTO", kChave,
         {{1, 1, 1, 2019y / 3 / 1, 2020y / 7 / 6, 1, 1, 1, 0}, {2, 1, 1, 2019y / 2 / 1, 2021y / 1 / 4, 1, 1, 1, 1}});
}

}  // namespace

void CriarFolha(TnDMConvBase& conv) {
  CriarPreAdmissoes(conv);
  CriarFerias(conv);
}

}  // namespace hublo::sample
