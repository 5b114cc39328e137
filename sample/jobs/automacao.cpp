#include "sample/subjects.h"

namespace hublo::sample {

void CriarAutomacao(TnDMConvBase& conv) {
  constexpr Campo kPesquisa{"CODIGOPESQUISA", ftInteger};

  NovaTabela(conv, "ORVOCONFIGURACAO", {{"CODIGOCONFIGURACAO", ftSmallint}}, {SimNao("MODODEMONSTRACAO")})
      .Linhas({{1, "0"}});
  NovaTabela(conv, "ORVOLOGEXECUCAO", {{"CODIGOLOG", ftInteger}});
  NovaTabela(conv, "ORVOPUBLICACAOOCORRENCIA", {{"CODIGOOCORRENCIA", ftInteger}}, {kDescricao});

  NovaTabela(conv, "PESQUISA", {kPesquisa}, {kDescricao})
      .Linhas({{1, "Certidão negativa de débitos"}})
      .Detalhe("LEANATIVIDADEPESQUISAORVO", "FKLEANATIVIDADEPESQUISA", {{"SEQUENCIAPESQUISA", ftInteger}}, {kDescricao})
      .Linhas({{1, 1, "Consultar a certidão"}});

  NovaTabela(conv, "QUEBRACAPTCHA", {{"CODIGOQUEBRACAPTCHA", ftSmallint}},
             {{"ORIGEMQUEBRA", ftSmallint}, {"URLQUEBRACAPTCHA", ftString, 255}})
      .Linhas({{1, 0, "http://captcha.example/user/login"}, {2, 1, "http://captcha.example/user/login"}});
}

}  // namespace hublo::sample
