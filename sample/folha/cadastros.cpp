/*
 * Builds the payroll registers that other payroll tables point to: company options, the
 * organisation chart, jobs, work schedules, and the lists of contract types, reasons and
 * situations. CriarCadastrosDaFolha runs three steps that don't depend on each other, but within
 * them a referenced table comes first, as CBO does before CARGO. The organisation chart also
 * refers to ESTAB, so the establishments it names must exist beforehand.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

// Options are dated, so a reader has to choose a row by date: for company 2, UTILPPP is 0 from
// 2010 and 2 from 2019, and PERCPIS goes from 0 to 1. Company 1 has a Null percentage, which is
// not the same as the 0 of company 2.
void CriarOpcoes(TnDMConvBase& conv) {
  // Company 2 has two dated rows that disagree.
  NovaTabela(conv, "CFGEMPRESAFPA", {kEmpresa, kDataInicial}, {{"UTILPPP", ftSmallint}, Percentual("PERCPIS")})
      .Linhas({{1, 2015y / 3 / 1, 0, Null}, {2, 2010y / 1 / 1, 0, 0}, {2, 2019y / 1 / 1, 2, 1}});

  // A classification is unique only within company and establishment: "1.01" is Produção in
  // company 1 and Ensino in company 2, and the name Balcão occurs twice.
  NovaTabela(conv, "ORGANOGRAMA", {kEmpresa, kEstab, kClassifOrgan}, {{"DESCRORGAN", ftString, 100}})
      .Refere("FKORGANOGRAMAESTAB", "CODIGOEMPRESA, CODIGOESTAB", "ESTAB")
      .Linhas(
          {{1, 1, "1.01", "Produção"}, {1, 1, "1.02", "Balcão"}, {1, 2, "2.01", "Balcão"}, {2, 1, "1.01", "Ensino"}});
}

void CriarCargos(TnDMConvBase& conv) {
  constexpr Campo kCbo{"CBO", ftString, 6};

  NovaTabela(conv, "CBO", {kCbo}, {{"DESCRCBO", ftString, 150}, {"BASECALCCOTAAPR", ftSmallint}})
      .Linhas({{"232115", "Professor", 0}, {"521140", "Atendente", 1}, {"848305", "Padeiro", 1}});

  NovaTabela(conv, "CARGO", {kCargo}, {{"DESCRCARGO", ftString, 100}, kCbo, kDataInicial})
      .Refere("FKCARGOCBO", "CBO", "CBO")
      .Linhas({{901, "Professor", "232115", kDesdeSempre},
               {903, "Padeiro", "848305", kDesdeSempre},
               {909, "Atendente", "521140", kDesdeSempre}});

  // Working hours are counted in minutes.
  NovaTabela(conv, "ESCALA", {{"CODIGOESCALA", ftSmallint}},
             {{"DESCRESCALA", ftString, 100},
              {"TURNO", ftSmallint},
              {"CARGAHORDIARIA", ftInteger},
              {"CARGAHORSEMANAL", ftInteger},
              {"CARGAHORMENSAL", ftInteger},
              {"TABELAFERIADO", ftSmallint},
              {"HORARIOVARIAVEL", ftSmallint}})
      .Linhas({{1, "Comercial", 1, 440, 2640, 13200, 1, 0}, {2, "Madrugada", 3, 360, 2160, 10800, 1, 0}});

  NovaTabela(conv, "PROFTIPOAULA", {kEmpresa, kTipoAula}).Linhas({{2, 1}});
}

void CriarTiposEMotivos(TnDMConvBase& conv) {
  // CATEGORIA does not identify a type, since 1 and 2 share "01", and it can be missing, as for
  // type 5.
  NovaTabela(conv, "TIPOCONTRATO", {{"CODIGOTIPOCONTR", ftSmallint}},
             {{"DESCRTIPOCONTR", ftString, 50}, {"CATEGORIA", ftString, 2}})
      .Linhas({{1, "Mensalista", "01"},
               {2, "Professor", "01"},
               {3, "Diretor", "11"},
               {4, "Autônomo", "13"},
               {5, "Estagiário", Null}});

  // The types 1 to 4 are the raises that a collective agreement or a law imposes.
  NovaTabela(conv, "MOTIVO", {kMotivo}, {{"DESCRMOTIVO", ftString, 100}, {"TIPOALTERACAO", ftSmallint}})
      .Linhas({{1, "Admissão", 0}, {2, "Convenção coletiva", 1}, {3, "Mérito", 5}});

  NovaTabela(conv, "SITUACAO", {{"CODIGOSIT", ftSmallint}},
             {{"DESCRSIT", ftString, 50}, {"AFASTAMENTOESOCIAL", ftSmallint}})
      .Linhas({{1, "Trabalhando"}, {2, "Suspensão Contrato - MP 936", 37}});

  NovaTabela(conv, "ESTABILIDADE", {{"CODIGOESTABIL", ftSmallint}}, {{"DESCRESTABIL", ftString, 50}})
      .Linhas({{1, "Gestante"}, {2, "Estabilidade MP 936"}});

  NovaTabela(conv, "ORGAOEMISSOR", {{"CODIGOORGAOEMISSOR", ftInteger}}, {{"SIGLAORGAOEMISSOR", ftString, 10}})
      .Linhas({{1, "SSP"}});
}

}  // namespace

void CriarCadastrosDaFolha(TnDMConvBase& conv) {
  CriarOpcoes(conv);
  CriarCargos(conv);
  CriarTiposEMotivos(conv);
}

}  // namespace hublo::sample
