/*
 * Creates the catalogue of termination causes and then the terminations that use it. The columns
 * of a cause come from two arrays joined in order, while its rows are given by position, so the
 * order of the fields is part of the data. Terminations and notices carry a cause code but declare
 * no reference to the catalogue, so only matching values tie them to it. The table
 * ESOCIALMOTIVODESLIG must exist before any of this.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

constexpr Campo kCausa{"CODIGOCAUSA", ftSmallint};

// These eight fields fill the second to ninth values of a cause row. A field inserted here would
// shift every value after it.
constexpr Campo kCodigosOficiais[] = {
    {"DESCRCAUSA", ftString, 100},         {"CODIGOMOTIVODESLIG", ftSmallint},  {"CODIGOSAQUE", ftString, 3},
    {"TIPOAFASTSEFIP", ftString, 2},       {"TIPOAFASTRAIS", ftString, 2},      {"TIPOAFASTCAGED", ftString, 2},
    {"CAUSAAFASTHOMOLOGNET", ftString, 3}, {"TIPOCONTRHOMOLOGNET", ftSmallint},
};

// What a cause entitles the employee to. The suffix 1 is for less than a year of service, 2 for more.
constexpr Campo kDireitos[] = {
    Percentual("PERCMULTAFGTS"),     SimNao("SALDOSALARIO1"),
    SimNao("SALDOSALARIO2"),         SimNao("FIMCONTRANTECFUNC1"),
    SimNao("FIMCONTRANTECFUNC2"),    SimNao("FIMCONTRANTECEMP1"),
    SimNao("FIMCONTRANTECEMP2"),     SimNao("INDENTEMPOANTFGTS2"),
    SimNao("GRATIFRESC1"),           SimNao("GRATIFRESC2"),
    SimNao("GRATIFMESANTDIS1"),      SimNao("GRATIFMESANTDIS2"),
    SimNao("ESTABILRESC"),           SimNao("ESTABILRESC2"),
    SimNao("AVISOPREVINDEN1"),       SimNao("AVISOPREVINDEN2"),
    SimNao("AVISOPREVREAV1"),        SimNao("AVISOPREVREAV2"),
    SimNao("AVISOPREVIOPROP"),       SimNao("FERIASVENC2"),
    SimNao("FERIASPROP1"),           SimNao("FERIASPROP2"),
    SimNao("DECTERCSALPROP1"),       SimNao("DECTERCSALPROP2"),
    SimNao("DECTERCSALINDEN1"),      SimNao("DECTERCSALINDEN2"),
    Percentual("PERCADICMULTAFGTS"), {"DATALIMITEPERCADICMULTAFGTS", ftDate},
    SimNao("SEGURODESEMPR"),         SimNao("EMITEGRFC"),
};

// For cause 2 the last three values are PERCMULTAFGTS 40, SALDOSALARIO1 "1" and SALDOSALARIO2 "1";
// the other rights are left out. Reasons 2, 11 and 12 must already be in ESOCIALMOTIVODESLIG.
void CriarCausas(TnDMConvBase& conv) {
  // Later releases copy the causes 99 and 103.
  NovaTabela(conv, "CAUSADEMISSAO", {kCausa}, Campos({kCodigosOficiais, kDireitos}))
      .Refere("FKCAUSADEMISSAOMOTIVODESLIG", "CODIGOMOTIVODESLIG", "ESOCIALMOTIVODESLIG")
      .Linhas({{2, "Dispensa sem justa causa", 2, "01", "I1", "11", "31", "SJ2", 1, 40, "1", "1"},
               {99, "Transferência no mesmo grupo", 11, Null, "N2", "31", "80", Null, 1, 0, "0", "0"},
               {103, "Transferência por sucessão", 12, Null, "N3", "30", "80", Null, 2, 0, "1", "0"}});
}

void CriarCalculos(TnDMConvBase& conv) {
  // Type 5 is a supplement to an earlier termination.
  for (const char* tabela : {"RESCISAO", "RESCISAOREINT", "RESCISAOSIMUL"}) {
    // The three tables get the same layout and the same rows: {2, 2, 2, 5, 2} is the second
    // termination of contract 2 of company 2, a supplement with cause 2.
    NovaTabela(conv, tabela, {kEmpresa, kContrato, kSeq}, {{"TIPORESCISAO", ftSmallint}, kCausa})
        .Linhas({{2, 2, 1, 1, 2}, {2, 2, 2, 5, 2}});
  }

  NovaTabela(conv, "FUNCAVISOPREVIO", {kEmpresa, kContrato, {"DATAAVISO", ftDate}}, {kCausa})
      .Linhas({{2, 2, 2021y / 1 / 4, 2}});
}

}  // namespace

void CriarRescisoes(TnDMConvBase& conv) {
  CriarCausas(conv);
  CriarCalculos(conv);
}

}  // namespace hublo::sample
