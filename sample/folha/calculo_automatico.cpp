/*
 * Builds the settings for automatic calculation, keyed by configuration number, and the log of
 * documents produced for a company and month.
 */
#include "sample/subjects.h"

namespace hublo::sample {

void CriarCalculoAutomatico(TnDMConvBase& conv) {
  constexpr Campo kConfiguracao{"CODIGOCONFIG", ftInteger};
  constexpr Data kJaneiro = 2021y / 1 / 1;

  // The events are one text separated by semicolons. The rows cover a list with 1299, one without
  // it, and no list at all.
  NovaTabela(conv, "CFGCALCAUTOCALCULO", {kConfiguracao}, {{"EVENTOSCALCAUTOGERAR", ftString, 100}})
      .Linhas({{1, "1200;1210;1299"}, {2, "1200;1210"}, {3, Null}});

  // Printing model 4 is the bar code.
  NovaTabela(conv, "CFGCALCAUTOGPS", {kConfiguracao}, {{"MODELOIMP", ftFixedChar, 1}}).Linhas({{1, "4"}, {2, "2"}});

  // One table of settings for each report.
  for (const char* tabela :
       {"CFGCALCAUTORRCALCULO", "CFGCALCAUTORRGERCONTABEIS", "CFGCALCAUTORRGPS", "CFGCALCAUTORRGUIASFEDERAIS",
        "CFGCALCAUTORRHOLERITE", "CFGCALCAUTORRSEFIP", "CFGCALCAUTORRSINDICAL"}) {
    NovaTabela(conv, tabela, {kConfiguracao}).Linhas({{1}});
  }

  // ETAPA is what tells the four rows apart. GUIA varies on purpose in form: Null, upper case,
  // lower case and free text, so a comparison that minds case won't find "darf" as "DARF".
  NovaTabela(conv, "CALCAUTOARQEDOC", {kConfiguracao, kEmpresa, kEstab, {"COMPETENCIA", ftDate}, {"ETAPA", ftSmallint}},
             {{"GUIA", ftString, 30}})
      .Linhas({{1, 1, 1, kJaneiro, 1, Null},
               {1, 1, 1, kJaneiro, 2, "GPS"},
               {1, 1, 1, kJaneiro, 3, "darf"},
               {1, 1, 1, kJaneiro, 4, "Recibo avulso"}});
}

}  // namespace hublo::sample
