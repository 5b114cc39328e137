#include "sample/subjects.h"

namespace hublo::sample {
namespace {

constexpr Campo kJob{"CODIGOJOB", ftInteger};
constexpr Campo kObjeto{"CODIGOJOBOBJETO", ftInteger};
constexpr Campo kAgenda{"CODIGOJOBAGENDA", ftInteger};
constexpr Campo kConfiguracao{"CODIGOJOBCFG", ftInteger};

void CriarServico(TnDMConvBase& conv) {
  NovaTabela(conv, "JOBCONFIGSERVICO", {{"CODIGOSERVICO", ftSmallint}},
             {SimNao("ATIVO"), {"QTDLIMITEJOBSSIMULTANEO", ftSmallint}})
      .Linhas({{1, "1", 0}, {2, "0", Null}, {3, "1", 4}});
}

void CriarCatalogo(TnDMConvBase& conv) {
  NovaTabela(conv, "JOBCADASTRO", {kJob}, {{"NOMEJOB", ftString, 100}})
      .Linhas({{3, "Importação de Documentos Fiscais"}, {15, "Automação do Simples Nacional"}})
      .Detalhe("JOBOBJETO", "FKJOBOBJETOCADASTRO", {kObjeto},
               {{"NOMECLASSE", ftString, 100}, {"DESCRICAOOBJETO", ftString, 100}, {"ORDEMEXECUCAO", ftInteger}})
      .Linhas({{3, 1, "TnArqDPImportacaoNFe", "Importação de NF-e", 1},
               {15, 1, "TnFisDPPrepararDadosExecucaoAutoSNacional", "Preparar Dados de Execução", 1}});
}

void CriarAgendas(TnDMConvBase& conv) {
  NovaTabela(conv, "JOBAGENDA", {kJob, kAgenda},
             {kDataInicial,
              kDataFinal,
              {"PERIODICIDADE", ftSmallint},
              {"REPETIRCADA", ftSmallint},
              SimNao("PERIODICO"),
              {"HORARIO", ftFMTBcd, 15},
              {"REPETIRSEMANA", ftString, 20},
              {"REPETIRMES", ftString, 100},
              {"STATUSWIZARD", ftSmallint},
              SimNao("DIAINTEIRO"),
              {"REPETIRMINUTOS", ftInteger},
              {"ACAOFERIADOFINALSEMANA", ftSmallint}})
      .Refere("FKJOBAGENDACADASTRO", "CODIGOJOB", "JOBCADASTRO")
      .Linhas({{3, 1, 2020y / 9 / 14, Null, 0, 1, "1"}, {15, 4, 2021y / 1 / 5, Null, 2, 1, "1"}});

  NovaTabela(conv, "JOBCONFIGURACAO", {kJob, kConfiguracao},
             {kAgenda,
              {"NOME", ftString, 100},
              {"CODIGOGRUPOPROC", ftSmallint},
              kEmpresa,
              kEstab,
              {"STATUS", ftSmallint},
              {"DATAHORAPROXEXEC", ftTimeStamp},
              {"XMLCONFIGURACAO", ftMemo}})
      .Refere("FKJOBCFGJOBAGENDA", "CODIGOJOB, CODIGOJOBAGENDA", "JOBAGENDA")
      .Refere("FKJOBCFGJOBCADASTRO", "CODIGOJOB", "JOBCADASTRO")
      .Refere("FKJOBCONFIGURACAOEMPRESA", "CODIGOEMPRESA", "EMPRESA")
      .Refere("FKJOBCONFIGURACAOESTAB", "CODIGOEMPRESA, CODIGOESTAB", "ESTAB")
      .Linhas({{3, 2, 1, "Notas da padaria", Null, 1, 1, 1, Instante(2021y / 2 / 16, 6, 30), "<job/>"},
               {15, 7, 4, "Simples da padaria", Null, 1, 1, 1, Instante(2021y / 3 / 5, 22, 0), "<job/>"}});
}

void CriarExecucoes(TnDMConvBase& conv) {
  NovaTabela(conv, "JOBBUILD",
             {kJob, kConfiguracao, {"CODIGOBUILD", ftInteger}, {"CODIGOBUILDROTINA", ftInteger}, kObjeto},
             {{"DADOSMARCACAOVERIFICACAO", ftString, 100}})
      .Refere("FKJOBBUILDJOBCFG", "CODIGOJOB, CODIGOJOBCFG", "JOBCONFIGURACAO")
      .Refere("FKJOBOBJETO", "CODIGOJOB, CODIGOJOBOBJETO", "JOBOBJETO")
      .Linhas({{3, 2, 1, 1, 1, "Conferido por FOLHA"}, {3, 2, 2, 1, 1}});

  NovaTabela(conv, "JOBCONFIGURACAODET", {kJob, kConfiguracao, kObjeto},
             {{"CODIGOBUILDULTIMO", ftInteger}, {"CODIGOBUILDROTINAULTIMO", ftInteger}})
      .Refere("FKJOBCONFIGURACAODETCFG", "CODIGOJOB, CODIGOJOBCFG", "JOBCONFIGURACAO")
      .Refere("FKJOBBUILD", "CODIGOJOB, CODIGOJOBCFG, CODIGOBUILDULTIMO, CODIGOBUILDROTINAULTIMO, CODIGOJOBOBJETO",
              "JOBBUILD", "CODIGOJOB, CODIGOJOBCFG, CODIGOBUILD, CODIGOBUILDROTINA, CODIGOJOBOBJETO")
      .Linhas({{3, 2, 1, 2, 1}, {15, 7, 1}});
}

}  // namespace

void CriarJobs(TnDMConvBase& conv) {
  CriarServico(conv);
  CriarCatalogo(conv);
  CriarAgendas(conv);
  CriarExecucoes(conv);
}

}  // namespace hublo::sample
