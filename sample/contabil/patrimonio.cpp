/*
 * Creates the fixed-asset sample: one oven and one fiscal document, linked by their codes in
 * PATBEMDOCUMENTOFISCAL. No foreign keys are declared here, so the rows match by value only.
 */
#include "sample/subjects.h"

namespace hublo::sample {

void CriarPatrimonio(TnDMConvBase& conv) {
  constexpr Campo kBem{"CODIGOBEM", ftInteger};
  constexpr Campo kDocumento{"CODIGODOCUMENTOFISCAL", ftInteger};

  NovaTabela(conv, "CFGEMPRESAPAT", {kEmpresa}).Linhas({{1}});
  NovaTabela(conv, "PATENCCONTACONTABIL", {kEmpresa, kContaCtb, kDataInicial}, {kDataFinal});

  NovaTabela(conv, "PATBEM", {kBem}, {kEmpresa, {"NUMEROBEM", ftInteger}, {"ADICAO", ftSmallint}, kDescricao})
      .Linhas({{1, 1, 100, 0, "Forno de lastro"}});

  NovaTabela(conv, "LCTOBEM", {kEmpresa, kEstab, {"CHAVELCTOBEM", ftFMTBcd, 10}}, {kBem}).Linhas({{1, 1, 1, 1}});

  // Null holds the place of kSubserieNf, so the values after it stay aligned with their columns;
  // CHAVENFE, the last column, is left out.
  NovaTabela(conv, "LCTODOCUMENTOFISCAL", {kDocumento},
             {kPessoa,
              kNumeroNf,
              kEspecieNf,
              kSerieNf,
              kSubserieNf,
              {"DATALCTO", ftDate},
              Dinheiro("VALORCONTABIL"),
              {"EMITENTENF", ftFixedChar, 1},
              {"CDMODELO", ftString, 2},
              {"CHAVENFE", ftString, 44}})
      .Linhas({{1, 1, 3012, "NFE", "1", Null, 2019y / 5 / 6, 18500, "T", "55"}});

  NovaTabela(conv, "PATBEMDOCUMENTOFISCAL", {kBem, kDocumento}, {{"TIPODOCUMENTO", ftSmallint}}).Linhas({{1, 1, 1}});

  if (NoPostgreSQL()) {
    // The view reads LCTODOCUMENTOFISCAL and so has to come after it.
    conv.CriarVisao("PATBEMDOCUMENTOFISCALCOMP",
                    "SELECT CODIGODOCUMENTOFISCAL, VALORCONTABIL FROM LCTODOCUMENTOFISCAL");
  }
}

}  // namespace hublo::sample
