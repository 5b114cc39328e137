/*
 * Creates the sample data on workplaces, the risks found in them and medical examinations. In both
 * halves the catalogues come before the tables that refer to them. ESTAB, OUTRAEMPRESA and
 * OUTRAEMPEMP must already exist, since environments and examinations point to them.
 */
#include "sample/subjects.h"

namespace hublo::sample {
namespace {

// An environment lies either in an establishment or at another company, and each choice has its
// own pair of columns and its own reference. The first row fills the pair (1, 1) of ESTAB; the
// second leaves that pair Null and fills the pair (1, 1) of OUTRAEMPEMP. A reference with a Null
// column is not checked, so the unused one does no harm.
void CriarAmbientes(TnDMConvBase& conv) {
  constexpr Campo kFator{"CODIGOFATORRISCO", ftString, 10};
  constexpr Data kInicio = 2019y / 1 / 1;

  // Codes are hierarchical text: "01" is a group with SINTETICA "1", and "01.01.018" is a factor
  // below it. That code takes 9 of the 10 characters allowed.
  NovaTabela(conv, "FATORRISCO", {kFator}, {{"DESCRFATORRISCO", ftString, 500}, SimNao("SINTETICA"), kDataInicial})
      .Linhas({{"01", "Físicos", "1", kInicio}, {"01.01.018", "Calor", "0", kInicio}});

  NovaTabela(conv, "ATIVTRABALHO", {{"CODIGOATIVTRAB", ftInteger}}, {kDescricao})
      .Linhas({{1, "Operar o forno"}, {2, "Atender no balcão"}});

  // The second environment has no name.
  NovaTabela(conv, "AMBIENTETRAB", {kEmpresa, {"CODIGOAMBIENTETRAB", ftInteger}},
             {{"DESCRAMBIENTETRAB", ftString, 999},
              {"NOMEAMBIENTETRAB", ftString, 100},
              kDataInicial,
              {"LOCALAMBIENTE", ftSmallint},
              {"CODIGOEMPRESAESTAB", ftSmallint},
              kEstab,
              {"CODIGOEMPRESAOUTEMP", ftSmallint},
              kOutraEmpresa,
              kTipoAlteracaoESocial})
      .Refere("FKAMBIENTETRABESTAB", "CODIGOEMPRESAESTAB, CODIGOESTAB", "ESTAB", "CODIGOEMPRESA, CODIGOESTAB")
      .Refere("FKAMBIENTETRABOUTRAEMPEMP", "CODIGOEMPRESAOUTEMP, CODIGOOUTEMP", "OUTRAEMPEMP",
              "CODIGOEMPRESA, CODIGOOUTEMP")
      .Linhas({{1, 1, "Sala fechada com dois fornos a gás", "Forno", kInicio, 1, 1, 1},
               {1, 2, "Balcão nas dependências de terceiros", Null, kInicio, 2, Null, Null, 1, 1}})
      .Detalhe("AMBIENTETRABFATORRISCO", "FKAMBFATORRISCOAMBIENTETRAB", {kFator})
      .Refere("FKAMBFATORRISCOFATORRISCO", "CODIGOFATORRISCO", "FATORRISCO")
      .Linhas({{1, 1, "01.01.018"}});
}

void CriarExames(TnDMConvBase& conv) {
  constexpr Campo kConselho{"CODIGOCONSELHO", ftSmallint};
  constexpr Campo kNatureza{"CODIGONATUREZAEXAME", ftSmallint};

  NovaTabela(conv, "CONSELHOPROFIS", {kConselho}, {{"SIGLACONSELHO", ftString, 10}})
      .Linhas({{1, "CRM"}, {2, "Crea-SC"}, {3, "CRC"}});

  NovaTabela(conv, "CORPOCLINICO", {{"CODIGOCORPOCLINICO", ftSmallint}}, {{"NOME", ftString, 70}, kConselho})
      .Linhas({{1, "Rita Bomtempo", 1}});

  NovaTabela(conv, "NATUREZAEXAME", {kNatureza}, {kDescricao}).Linhas({{1, "Periódico"}});

  // The date is in the key, so the same examination can be repeated later. The other company is
  // referenced by its code alone, unlike in AMBIENTETRAB, so the value 2 must exist in
  // OUTRAEMPRESA.
  NovaTabela(conv, "FUNCEXAMEMED", {kEmpresa, kContrato, {"CODIGOEXAMEMED", ftSmallint}, {"DATAEXAME", ftDate}},
             {kNatureza, kOutraEmpresa})
      .Refere("FKFUNCEXAMEMEDNATUREZAEXAME", "CODIGONATUREZAEXAME", "NATUREZAEXAME")
      .Refere("FKFUNCEXAMEMEDOUTRAEMP", "CODIGOOUTEMP", "OUTRAEMPRESA")
      .Linhas({{1, 1, 1, 2020y / 3 / 2, 1, 2}});
}

}  // namespace

void CriarSaudeESeguranca(TnDMConvBase& conv) {
  CriarAmbientes(conv);
  CriarExames(conv);
}

}  // namespace hublo::sample
