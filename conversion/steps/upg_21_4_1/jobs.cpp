#include "conversion/shared/jobs.h"

#include "conversion/shared/chave_gerada.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarGeradorDeParametros(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando sequence GENJOBPARAMETRO...");
  conv.CriarGENERATOR("GENJOBPARAMETRO");
  EmTransacao(conv, [&] {
    conv.IncProgresso("Buscando dados para as sequences...");
    const auto ultimo = ExecutarSQL("select max(CODIGOJOBPARAMETRO) ULTIMOMOJOBPARAMETRO from JOBPARAMETRO");
    conv.IncProgresso("Atualizando sequence GENJOBPARAMETRO...");
    AtualizarSequence("GENJOBPARAMETRO", VarToIntDef(ultimo.First().FieldByName("ULTIMOMOJOBPARAMETRO"), 0) + 1);
  });
}

void CriarHoraDeObterPesquisa(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando o campo ORVOCONFIGURACAO.HORAOBTERPESQUISA...");
  conv.CriarCampo("ORVOCONFIGURACAO", {"HORAOBTERPESQUISA", ftFMTBcd, 15}, Posicao{8});
}

void CriarTriggerDeParametros(TnDMConvBase& conv) {
  conv.IncProgresso("Verificando tipo de conexão...");
  conv.Reconectar();
  conv.IncProgresso("Criando trigger JOBPARAMETROBI...");
  CriarTriggerDeInsercao(conv, kChaveDoParametro);
}

void CriarDataDaUltimaPesquisa(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando o campo ORVOLOGEXECUCAO.DATAHORAULTIMAPESQUISA...");
  conv.CriarCampo("ORVOLOGEXECUCAO", {"DATAHORAULTIMAPESQUISA", ftTimeStamp}, Posicao{2});
}

void CriarModoXmlDoServico(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando o campo JOBCONFIGSERVICO.EHXMLANTIGO...");
  conv.CriarCampo("JOBCONFIGSERVICO", {"EHXMLANTIGO", ftFixedChar, 1, NotNull}, Posicao{15},
                  SqlPreencher("JOBCONFIGSERVICO", "EHXMLANTIGO", "1"));
}

}  // namespace

void ConverterJobs(TnDMConvBase& conv) {
  CriarGeradorDeParametros(conv);
  RegistrarJob(conv, TipoJob::ImpExpDiversoLayout, TnTipoJobsImpExpDiversoLayoutHelperObjeto::Layout);
  CriarHoraDeObterPesquisa(conv);
  CriarTriggerDeParametros(conv);
  CriarDataDaUltimaPesquisa(conv);
  AmpliarChavesDosJobs(conv);
  CriarModoXmlDoServico(conv);
}

}  // namespace hublo
