/*
 * Creates a small set of companies, establishments, banks and options with the free functions
 * CriarTabela and Linhas. The primary key is given as a text list of columns, and each insert
 * names the columns it fills, so a row can skip the others. The one foreign key runs from ESTAB to
 * EMPRESA; the remaining links hold by value only.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

void CriarEmpresas(TnDMConvBase& conv) {
  CriarTabela(conv, "EMPRESA", {{"CODIGOEMPRESA", ftSmallint}, {"NOMEEMPRESA", ftString, 100}}, "CODIGOEMPRESA");
  Linhas(conv, "EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", {{1, "Padaria São João Ltda"}, {2, "Colégio Araucária S/A"}});

  CriarTabela(conv, "ESTAB", {{"CODIGOEMPRESA", ftSmallint}, {"CODIGOESTAB", ftSmallint}, {"NOMEESTAB", ftString, 100}},
              "CODIGOEMPRESA, CODIGOESTAB");
  // The constraint is added while ESTAB is still empty, so its rows are checked as they go in and
  // the company rows have to come first.
  conv.CriarCONSTRAINTS("ESTAB", "FKESTABEMPRESA", "CODIGOEMPRESA", "EMPRESA");
  Linhas(conv, "ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB",
         {{1, 1, "Matriz"}, {1, 2, "Filial Centro"}, {2, 1, "Matriz"}});
}

void CriarBancos(TnDMConvBase& conv) {
  CriarTabela(conv, "BANCO",
              {{"CODIGOBANCO", ftSmallint},
               {"NOMEBANCO", ftString, 50},
               {"CODIGOSTR", ftSmallint},
               {"PAGINAINTERNET", ftString, 100},
               {"NOMEBANCOCOMPL", ftString, 100},
               {"VALORTRANSFELETRONICA", ftFMTBcd, 14, 2}},
              "CODIGOBANCO");
  // Only the first two of the six columns take part in the insert.
  Linhas(conv, "BANCO", "CODIGOBANCO, NOMEBANCO", {{1, "Banco da Praça"}});

  CriarTabela(conv, "ESTABAGENCIA",
              {{"CODIGOEMPRESA", ftSmallint},
               {"CODIGOESTAB", ftSmallint},
               {"CODIGOBANCO", ftSmallint},
               {"POSSUICONVENIO", ftFixedChar, 1}},
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO");
  // POSSUICONVENIO is a one-character column, so its flag is the text "1" and not a number. The
  // bank code 1 is the bank inserted above.
  Linhas(conv, "ESTABAGENCIA", "CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCO, POSSUICONVENIO", {{1, 1, 1, "1"}});
}

void CriarOpcoes(TnDMConvBase& conv) {
  CriarTabela(conv, "OPCAOSISTEMA", {{"CODIGOOPCAO", ftSmallint}}, "CODIGOOPCAO");
  Linhas(conv, "OPCAOSISTEMA", "CODIGOOPCAO", {{1}});

  CriarTabela(conv, "CFGUSUARIO", {{"CODIGOUSUARIO", ftSmallint}, {"NOMEOBJETO", ftString, 100}},
              "CODIGOUSUARIO, NOMEOBJETO");
  // User 1 can have two rows because NOMEOBJETO is part of the key.
  Linhas(conv, "CFGUSUARIO", "CODIGOUSUARIO, NOMEOBJETO",
         {{1, "nCtbDPConsultaContaCtbcxGridDBTableView"}, {1, "nFisDPConsultaNotascxGridDBTableView"}});

  CriarTabela(conv, "LEANATIVIDADEPESQUISAORVO", {{"CODIGOATIVIDADE", ftInteger}, {"DESCRICAO", ftString, 100}},
              "CODIGOATIVIDADE");
}

}  // namespace

void CriarEmpresa(TnDMConvBase& conv) {
  CriarEmpresas(conv);
  CriarBancos(conv);
  CriarOpcoes(conv);
}

}  // namespace hublo::sample
