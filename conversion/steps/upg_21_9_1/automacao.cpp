#include "conversion/shared/jobs.h"
#include "grupos.h"

namespace hublo {
namespace {

void RemoverJobEmHomologacao(TnDMConvBase& conv) {
  constexpr int kEmHomologacao = 999;
  conv.Reconectar();
  conv.IncProgresso("Removendo registros de job homologação...");
  EmTransacao(conv, [&] {
    // Children before parents.
    for (const char* tabela : {"JOBCONFIGURACAODETPARAM", "JOBCONFIGURACAODET", "JOBBUILD", "JOBCONFIGURACAO",
                               "JOBAGENDA", "JOBOBJETO", "JOBCADASTRO"}) {
      conv.ExecutarSQL(SqlDelete(tabela, {{"CODIGOJOB", kEmHomologacao}}), {neKeyViolation});
    }
  });
}

void RenomearClassesDasImportacoes(TnDMConvBase& conv) {
  using Objeto = TnTipoJobsImpExpDiversoLayoutHelperObjeto;
  RenomearClasse(conv, TipoJob::ImpExpDiversoLayout,
                 {{Objeto::ImportacaoContabil.AsInteger, "TnCtbDPImportacaoKov"},
                  {Objeto::ImportacaoInventario.AsInteger, "TnInvDPImportacaoKov"}},
                 "TnKovDPImportacaoBase");
}

}  // namespace

void ConverterAutomacao(TnDMConvBase& conv) {
  RemoverJobEmHomologacao(conv);
  RenomearClassesDasImportacoes(conv);
  RegistrarJob(conv, TipoJob::CreditosFederaisPgtoDARF, TnTipoJobsCreditosFederaisPgtoDARFHelperObjeto::Creditos);
}

}  // namespace hublo
