#include "conversion/shared/jobs.h"
#include "grupos.h"

namespace hublo {
namespace {

void RemoverOpcaoDoXmlAntigo(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Excluindo Compo JOBCONFIGSERVICO.EHXMLANTIGO...");
  conv.DeletarCampo("JOBCONFIGSERVICO", "EHXMLANTIGO");
}

void RenomearClasseDaImportacaoFiscal(TnDMConvBase& conv) {
  using Objeto = TnTipoJobsImpExpDiversoLayoutHelperObjeto;
  RenomearClasse(conv, TipoJob::ImpExpDiversoLayout, {{Objeto::ImportacaoFiscal.AsInteger, "TnDPImportacaoKov"}},
                 "TnKovDPImportacaoBase");
}

}  // namespace

void ConverterAutomacao(TnDMConvBase& conv) {
  RemoverOpcaoDoXmlAntigo(conv);
  RegistrarJob(conv, TipoJob::EmHomologacao, TnTipoJobsEmHomologacaoHelperObjeto::Homologacao);
  RenomearClasseDaImportacaoFiscal(conv);
}

}  // namespace hublo
