#include "framework/jobs.h"

// Stand-ins for the application's job catalogue. A code is the member's ordinal in the application, except for the
// job under approval.
namespace hublo {

using Job = TnTipoExecucaoJobsHelperObjeto;
const TnTipoJob Job::Contabilizacao{6, "Contabilização"};
const TnTipoJob Job::ImpExpDiversoLayout{9, "Importação/Exportação de Diversos Layouts"};
const TnTipoJob Job::ApuracaoImpostosFederais{10, "Apuração de Impostos Federais"};
const TnTipoJob Job::ApuracaoImpostosEstaduais{11, "Apuração de Impostos Estaduais"};
const TnTipoJob Job::ApuracaoImpostosMunicipais{12, "Apuração de Impostos Municipais"};
const TnTipoJob Job::CreditosFederaisPgtoDARF{13, "Créditos Federais e Pagamento de DARF"};
const TnTipoJob Job::EmHomologacao{999, "Em Homologação"};
const TnTipoJob Job::AutomacaoSimplesNacional{15, "Automação do Simples Nacional"};

using Contabilizacao = TnTipoExecucaoContabilizacaoHelperObjeto;
const TnObjetoJobs Contabilizacao::Fiscal{3, "TnFisDPContabilizacao", "Contabilização Fiscal"};
const TnObjetoJobs Contabilizacao::Folha{4, "TnFpaDPContabilizacao", "Contabilização da Folha"};
const TnObjetoJobs Contabilizacao::Patrimonio{5, "TnPatDPContabilizacao", "Contabilização do Patrimônio"};

using ImpExp = TnTipoJobsImpExpDiversoLayoutHelperObjeto;
const TnObjetoJobs ImpExp::Layout{1, "TnArqDPImpExpLayout", "Importação/Exportação por Layout"};
const TnObjetoJobs ImpExp::ImportacaoFiscal{2, "TnDPImportacaoKov", "Importação Fiscal"};
const TnObjetoJobs ImpExp::ImportacaoContabil{3, "TnCtbDPImportacaoKov", "Importação Contábil"};
const TnObjetoJobs ImpExp::ImportacaoInventario{4, "TnInvDPImportacaoKov", "Importação do Inventário"};

const TnObjetoJobs TnTipoJobsApuracaoImpostosFederaisHelperObjeto::Apuracao{1, "TnFisDPApuracaoFederal",
                                                                            "Apurar Impostos Federais"};
const TnObjetoJobs TnTipoJobsApuracaoImpostosEstaduaisHelperObjeto::Apuracao{1, "TnFisDPApuracaoEstadual",
                                                                             "Apurar Impostos Estaduais"};
const TnObjetoJobs TnTipoJobsApuracaoImpostosMunicipaisHelperObjeto::Apuracao{1, "TnFisDPApuracaoMunicipal",
                                                                              "Apurar Impostos Municipais"};
const TnObjetoJobs TnTipoJobsCreditosFederaisPgtoDARFHelperObjeto::Creditos{1, "TnFisDPCreditosPgtoDARF",
                                                                            "Gerar Créditos de Pagamento de DARF"};
const TnObjetoJobs TnTipoJobsEmHomologacaoHelperObjeto::Homologacao{1, "TnDPEmHomologacao", "Rotina em Homologação"};

const TnObjetoJobs TnOrvoProcedimentoFisDPAutoSNacionalPrepararDadosExecucao{
    1, "TnOrvoProcedimentoFisDPAutoSNacionalPrepararDadosExecucao", "Preparar Dados de Execução"};
const TnObjetoJobs TnOrvoProcedimentoArqDPImportacaoDocumentosFiscaisNFe{
    2, "TnOrvoProcedimentoArqDPImportacaoDocumentosFiscaisNFe", "Importação de NF-e"};

}  // namespace hublo
