#include "conversion/shared/chaves_estrangeiras.h"
#include "framework/config.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kValores = "JOBCONFIGURACAODETPARAM";

// An address that the user has changed stays. Without both addresses nothing moves, and no later run of the step
// comes back to it, so the user is told.
void AtualizarEnderecoDoCaptcha(TnDMConvBase& conv) {
  const TnConfig config = nConfig();

  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Atualizando tabela QUEBRACAPTCHA.URLQUEBRACAPTCHA...");
    if (config.urlAntigaDoCaptcha.empty() || config.urlNovaDoCaptcha.empty()) {
      conv.IncProgresso(Format("Endereço do captcha mantido como está: %s e %s não estão ambos definidos",
                               kConfigUrlAntigaDoCaptcha, kConfigUrlNovaDoCaptcha));
      return;
    }
    conv.ExecutarSQL(SqlUpdate("QUEBRACAPTCHA", {{"URLQUEBRACAPTCHA", config.urlNovaDoCaptcha}},
                               {{"ORIGEMQUEBRA", 0}, {"URLQUEBRACAPTCHA", config.urlAntigaDoCaptcha}}),
                     {neKeyViolation});
  });
}

void MoverProximaExecucao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando posição do campo DATAHORAPROXEXEC na Tabela JOBCONFIGURACAO...");
  conv.MudarPosicaoCampo("JOBCONFIGURACAO", "DATAHORAPROXEXEC", Posicao{10});
}

// Values were stored under their parameter's name, and are not carried over. The table by which that layout is
// recognised goes last, so that an interrupted run still finds it.
void RemoverParametrosAntigos(TnDMConvBase& conv) {
  if (!conv.TabelaCampoExiste(kValores, "PARAMETRO") || conv.TabelaCampoExiste(kValores, "CODIGOJOBPARAMETRO")) return;
  conv.IncProgresso("Removendo Tabela JOBPARAMETRO...");
  conv.DeletarTabela("JOBPARAMETRO");
  conv.IncProgresso("Removendo Tabela JOBCONFIGURACAODETPARAM...");
  conv.DeletarTabela(kValores);
}

void CriarCatalogoDeParametros(TnDMConvBase& conv) {
  conv.Reconectar();
  RemoverParametrosAntigos(conv);
  conv.IncProgresso("Criando Tabela JOBPARAMETRO...");
  CriarTabela(conv, "JOBPARAMETRO",
              {{"CODIGOJOBPARAMETRO", ftSmallint, NotNull}, {"PARAMETRO", ftString, 255, NotNull}},
              "CODIGOJOBPARAMETRO");
  conv.IncProgresso("Criando Tabela JOBCONFIGURACAODETPARAM...");
  CriarTabela(conv, kValores,
              {{"CODIGOJOB", ftInteger, NotNull},
               {"CODIGOJOBCFG", ftInteger, NotNull},
               {"CODIGOJOBOBJETO", ftInteger, NotNull},
               {"CODIGOJOBPARAMETRO", ftSmallint, NotNull},
               {"VALOR", ftString, 255}},
              "CODIGOJOB, CODIGOJOBCFG, CODIGOJOBOBJETO, CODIGOJOBPARAMETRO");
  conv.IncProgresso("Criando Unique no Campo JOBPARAMETRO.PARAMETRO...");
  CriarIndiceUnico(conv, "JOBPARAMETRO", {"UNQJOBPARAMETRO", "PARAMETRO"});
  CriarChavesEstrangeiras(
      conv, kValores, "Criando Chave Estrangeira %s na Tabela %s...",
      {{"FKJOBCONFIGDETPARAM", "CODIGOJOB, CODIGOJOBCFG, CODIGOJOBOBJETO", "JOBCONFIGURACAODET", MesmosCampos, Restrict,
        Restrict},
       {"FKJOBCONFIGPARAM", "CODIGOJOBPARAMETRO", "JOBPARAMETRO", MesmosCampos, Restrict, Restrict}});
}

}  // namespace

void ConverterJobs(TnDMConvBase& conv) {
  AtualizarEnderecoDoCaptcha(conv);
  MoverProximaExecucao(conv);
  CriarCatalogoDeParametros(conv);
}

}  // namespace hublo
