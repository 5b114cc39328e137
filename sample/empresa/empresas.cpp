/*
 * Creates the activities, three companies with their establishments and history, the partners, and
 * the legal proceedings. Two column lists shape the central tables: ESTAB takes both,
 * ESTABHISTORICO only the columns that history can override, so a shared column is written once.
 * The handles empresa, estab and socio pass each parent's key on to its detail tables, which is
 * why parents are created and filled first.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

// What an establishment's history can override.
constexpr Campo kDadosComHistorico[] = {
    {"NOMEESTABCOMPLETO", ftString, 100},
    {"NOMEFANTASIA", ftString, 60},
    kTipoLogradouro,
    {"ENDERECOESTAB", ftString, 60},
    {"NUMENDERESTAB", ftInteger},
    {"COMPLENDERESTAB", ftString, 30},
    {"BAIRROENDERESTAB", ftString, 30},
    kEstado,
    kMunicipio,
    {"CEPENDERESTAB", ftString, 10},
    {"TIPOINSCR", ftSmallint},
    kInscricaoFederal,
    kAtividadeFederal,
    {"DESCRATIVFEDESTAB", ftString, 150},
    {"NUMEROREGIST", ftString, 20},
    {"INSCRESTAD", ftString, 20},
    {"CODIGOATIVESTAD", ftString, 10},
    {"DESCRATIVESTESTAB", ftString, 150},
    {"CODIGOATIVMUNIC", ftString, 10},
    {"DESCRATIVMUNESTAB", ftString, 150},
};

// These columns exist in ESTAB alone. Moving one to the list above also adds it to ESTABHISTORICO.
constexpr Campo kDadosSemHistorico[] = {
    {"NOMEESTAB", ftString, 100},
    {"APELIDOESTAB", ftString, 30},
    {"DATAALTERENDER", ftDate},
    {"DDDFONE", ftSmallint},
    {"NUMEROFONE", ftInteger},
    {"DDDFAX", ftSmallint},
    {"NUMEROFAX", ftInteger},
    {"CAIXAPOSTAL", ftInteger},
    Uf("SIGLAESTADOCXP"),
    {"CEPCAIXAPOSTAL", ftString, 10},
    {"EMAIL", ftString, 100},
    {"PAGINAINTERNET", ftString, 100},
    {"DATAINICIOATIV", ftDate},
    {"DATAENCERATIV", ftDate},
    SimNao("SOCIEDADECONTAPARTICIPACAO"),
    {"INSCRICAOSCP", ftString, 18},
    {"SUFRAMA", ftString, 9},
    {"CODIGONATURJURID", ftSmallint},
    {"DATAALTERATIVFED", ftDate},
    {"TIPOREGIST", ftSmallint},
    {"DATAREGIST", ftDate},
    {"OBSERVREGIST", ftString, 100},
    {"INSCRMUNIC", ftString, 20},
    {"INSCRIMOBILIARIA", ftString, 20},
    {"ESPECIEESTAB", ftSmallint},
    {"INSCRBANCOCENTRAL", ftString, 20},
    {"INSCRSUSEP", ftString, 20},
    {"PORTEEMPRESA", ftSmallint},
    {"INSCRCVM", ftString, 20},
    {"CODIGOTABFERIADO", ftSmallint},
    Dinheiro("VALORNOMINALCOTAS"),
    {"CAEPF", ftString, 18},
    {"NOMEAUDITOR", ftString, 100},
    {"CVMAUDITOR", ftString, 20},
    Dinheiro("CAPITALSOCIAL"),
    kTipoAlteracaoESocial,
};

void CriarAtividades(TnDMConvBase& conv) {
  // The establishments below use three of these codes; 7410-2/02 is used by none of them.
  NovaTabela(conv, "ATIVFEDERAL", {kAtividadeFederal},
             {{"DESCRATIVFEDERAL", ftString, 150}, Percentual("PERCPARTESAT")})
      .Linhas({{"1091-1/00", "Panificação", 3},
               {"4520-0/01", "Oficina mecânica", 3},
               {"7410-2/02", "Decoração de interiores", 1},
               {"8520-1/00", "Ensino médio", 1}});
}

// Builds three levels: EMPRESA, ESTAB below it, then history and events below ESTAB. Of the
// events, type 1 lies outside the range 3 to 9, while type 3 at company 1's branch and type 4 at
// company 2 lie inside it; company 3 has no event.
void CriarEstabelecimentos(TnDMConvBase& conv) {
  // The third company is barely set up: it has no partners, no fiscal settings and no eSocial settings.
  const Tabela empresa = NovaTabela(conv, "EMPRESA", {kEmpresa}, {{"NOMEEMPRESA", ftString, 100}});
  empresa.Linhas({{1, "Padaria São João Ltda"}, {2, "Colégio Araucária S/A"}, {3, "Oficina Roda Mansa ME"}});

  const Tabela estab =
      empresa.Detalhe("ESTAB", "FKESTABEMPRESA", {kEstab}, Campos({kDadosSemHistorico, kDadosComHistorico}));
  // The insert names its columns because the nine it fills are scattered over both lists. The
  // branch has Null as its capital, which keeps its row as long as the others.
  estab.Linhas(
      "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, CODIGOTIPOLOGRAD, ENDERECOESTAB, SIGLAESTADO, CODIGOMUNIC, CODIGOATIVFEDERAL, CAPITALSOCIAL",
      {{1, 1, "Matriz", 1, "das Gaivotas", "SC", 89, "1091-1/00", 50000},
       {1, 2, "Filial Centro", 2, "Central", "SC", 89, "1091-1/00", Null},
       {2, 1, "Matriz", 1, "dos Pinheiros", "PR", 95, "8520-1/00", 400000},
       {3, 1, "Matriz", 1, "do Porto", "RJ", 68, "4520-0/01", 10000}});
  estab.TriggersDeHistorico();

  // Both rows belong to establishment 1 of company 1. The row of 2015 gives an address and the
  // later one of 2019 has Null there, so a filled and an empty override both occur.
  estab.Detalhe("ESTABHISTORICO", "FKESTABHISTORICOESTAB", {{"DATAHISTORICO", ftDate}}, Campos({kDadosComHistorico}))
      .Linhas("CODIGOEMPRESA, CODIGOESTAB, DATAHISTORICO, ENDERECOESTAB",
              {{1, 1, 2015y / 3 / 2, "do Moinho"}, {1, 1, 2019y / 8 / 1, Null}});

  // Events of the types 3 to 9 block a company's eSocial from 23.2.0 on.
  estab
      .Detalhe("HISTORICOEMPRESA", "FKHISTORICOEMPRESAESTAB", {kSeq},
               {{"TIPOEVENTO", ftSmallint}, {"DATAEVENTO", ftDate}})
      .Linhas({{1, 1, 1, 1, 2015y / 3 / 2}, {1, 2, 1, 3, 2020y / 12 / 31}, {2, 1, 1, 4, 2021y / 1 / 29}});

  // PostgreSQL refuses to drop a column, or to change its type, while a view uses it, so changing
  // DATAHISTORICO or CAPITALSOCIAL means dealing with these views first.
  if (NoPostgreSQL()) {
    conv.CriarVisao("VESTABHISTORICO", "SELECT CODIGOEMPRESA, CODIGOESTAB, DATAHISTORICO FROM ESTABHISTORICO");
    conv.CriarVisao("VESTABHISTORICOATUAL", "SELECT CODIGOEMPRESA, CODIGOESTAB, CAPITALSOCIAL FROM ESTAB");
  }
}

// CFGEMPRESALOM has no foreign key to SOCIO; with one, the row of company 2 that names partner 9
// would be rejected.
void CriarSocios(TnDMConvBase& conv) {
  const Tabela socio = NovaTabela(conv, "SOCIO", {kEmpresa, {"CODIGOSOCIO", ftSmallint}},
                                  {{"NOMESOCIO", ftString, 100}, {"QUANTCOTAS", ftFMTBcd, 14, 2}});
  // The shares add up to the capital in ESTAB: 30000 + 20000 = 50000 for company 1, and 400000 for
  // company 2.
  socio.Linhas({{1, 1, "Amélia Trigueiro", 30000}, {1, 2, "Bento Trigueiro", 20000}, {2, 1, "Clarice Pinhal", 400000}});

  // The fractions keep the same total, 29999.5 + 20000.5 = 50000, and need a column with decimal
  // places.
  socio.Detalhe("CONTRSOCIALSOCIO", "FKCONTRSOCIALSOCIOSOCIO", {kSeq}, {{"QUANTCOTAS", ftFMTBcd, 14, 2}})
      .Linhas({{1, 1, 1, 29999.5}, {1, 2, 1, 20000.5}});

  // Company 2 names a partner who is no longer registered, and company 3 names none.
  NovaTabela(conv, "CFGEMPRESALOM", {kEmpresa}, {{"SOCIORESPCNPJ", ftSmallint}}).Linhas({{1, 1}, {2, 9}, {3, Null}});

  NovaTabela(conv, "CONTADOR", {{"CODIGOCONT", ftSmallint}}, {{"NOMECONT", ftString, 100}})
      .Linhas({{1, "Dario Valverde"}});
}

void CriarProcessos(TnDMConvBase& conv) {
  // The number is stored as text, which keeps its leading zeros.
  NovaTabela(conv, "PROCESSOJUDADM", {kEmpresa, kProcesso}, {{"NUMEROPROC", ftString, 25}})
      .Linhas({{1, 1, "00012345620204047200"}})
      .Detalhe("PROCESSOJUDADMINDICSUSP", "FKPROCESSOJUDADMINDICSUSP", {{"CODIGOINDICSUSP", ftInteger}})
      .Linhas({{1, 1, 1}});
}

}  // namespace

void CriarEmpresas(TnDMConvBase& conv) {
  CriarAtividades(conv);
  CriarEstabelecimentos(conv);
  CriarSocios(conv);
  CriarProcessos(conv);
}

}  // namespace hublo::sample
