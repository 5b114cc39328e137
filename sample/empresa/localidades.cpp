/*
 * Fills the lookup tables for places: countries, states, cities and street types. ESTADO must be
 * filled before MUNICIPIO, whose foreign key checks the state of each city.
 */
#include "sample/subjects.h"

namespace hublo::sample {

void CriarLocalidades(TnDMConvBase& conv) {
  NovaTabela(conv, "PAIS", {{"CODIGOPAIS", ftSmallint}},
             {{"NOMEPAIS", ftString, 60}, {"CODIGOPAISESOCIAL", ftSmallint}})
      .Linhas({{1058, "Brasil", 105}, {7544, "Suazilândia", 754}});

  // Builds one single-value row per abbreviation, 27 in all: the 26 states and the Federal
  // District.
  std::vector<Linha> estados;
  for (const char* sigla : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                            "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"}) {
    estados.push_back({sigla});
  }
  NovaTabela(conv, "ESTADO", {kEstado}).Linhas(estados);

  // The key is the state together with the city code, so a reference to a city needs both, such as
  // SC and 89.
  NovaTabela(conv, "MUNICIPIO", {kEstado, kMunicipio},
             {{"NOMEMUNIC", ftString, 60}, {"CODIGORAIS", ftInteger}, {"CODIGOMUNICIPIO", ftInteger}})
      .Refere("FKMUNICIPIOESTADO", "SIGLAESTADO", "ESTADO")
      .Linhas({{"PR", 95, "Curitiba", 4106902, 1},
               {"RJ", 68, "Rio de Janeiro", 3304557, 2},
               {"SC", 89, "Florianópolis", 4205407, 3},
               {"SP", 171, "Embu", 3515004, 4}});

  NovaTabela(conv, "TIPOLOGRADOURO", {kTipoLogradouro}, {{"DESCRTIPOLOGRAD", ftString, 30}})
      .Linhas({{1, "Rua"}, {2, "Avenida"}});
}

}  // namespace hublo::sample
