#pragma once

#include <string_view>

// The application's scheduled jobs. Steps take codes, names and classes from here, so that the catalogue in the
// database matches the application's own.
namespace hublo {

/// A job type: a row of JOBCADASTRO.
struct TnTipoJob {
  int AsInteger;
  std::string_view Descricao;
};

/// Something that a job type runs: a row of JOBOBJETO.
struct TnObjetoJobs {
  int AsInteger;
  std::string_view NomeClasse;
  std::string_view Descricao;
};

struct TnTipoExecucaoJobsHelperObjeto {
  static const TnTipoJob Contabilizacao;
  static const TnTipoJob ImpExpDiversoLayout;
  static const TnTipoJob ApuracaoImpostosFederais;
  static const TnTipoJob ApuracaoImpostosEstaduais;
  static const TnTipoJob ApuracaoImpostosMunicipais;
  static const TnTipoJob CreditosFederaisPgtoDARF;
  static const TnTipoJob EmHomologacao;
  static const TnTipoJob AutomacaoSimplesNacional;
};

struct TnTipoExecucaoContabilizacaoHelperObjeto {
  static const TnObjetoJobs Fiscal;
  static const TnObjetoJobs Folha;
  static const TnObjetoJobs Patrimonio;
};

struct TnTipoJobsImpExpDiversoLayoutHelperObjeto {
  static const TnObjetoJobs Layout;
  static const TnObjetoJobs ImportacaoFiscal;
  static const TnObjetoJobs ImportacaoContabil;
  static const TnObjetoJobs ImportacaoInventario;
};

struct TnTipoJobsApuracaoImpostosFederaisHelperObjeto {
  static const TnObjetoJobs Apuracao;
};

struct TnTipoJobsApuracaoImpostosEstaduaisHelperObjeto {
  static const TnObjetoJobs Apuracao;
};

struct TnTipoJobsApuracaoImpostosMunicipaisHelperObjeto {
  static const TnObjetoJobs Apuracao;
};

struct TnTipoJobsCreditosFederaisPgtoDARFHelperObjeto {
  static const TnObjetoJobs Creditos;
};

struct TnTipoJobsEmHomologacaoHelperObjeto {
  static const TnObjetoJobs Homologacao;
};

// Objects that are known by their own class.
extern const TnObjetoJobs TnOrvoProcedimentoFisDPAutoSNacionalPrepararDadosExecucao;
extern const TnObjetoJobs TnOrvoProcedimentoArqDPImportacaoDocumentosFiscaisNFe;

}  // namespace hublo
