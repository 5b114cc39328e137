#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarUtilitarios(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela UTILITARIOTRANSMISSAOEVENTO...");
  CriarTabela(conv, "UTILITARIOTRANSMISSAOEVENTO",
              {{"CODIGOUTILITARIO", ftInteger, NotNull},
               {"NOMEUTILITARIO", ftString, 100, NotNull},
               {"TEMPOESPERA", ftInteger, NotNull}},
              "CODIGOUTILITARIO");
}

constexpr Campo kOrigemDoLog[] = {{"CODIGOEMPRESA", ftSmallint, NotNull},
                                  {"ESCRITURACAO", ftSmallint, NotNull},
                                  {"CODIGOUTILITARIO", ftInteger, NotNull}};

void ReferirUtilitario(TnDMConvBase& conv, std::string_view tabela, std::string_view chave) {
  conv.Reconectar();
  conv.IncProgresso(Format("Criando FK %s...", chave));
  conv.CriarCONSTRAINTS(tabela, chave, "CODIGOUTILITARIO", "UTILITARIOTRANSMISSAOEVENTO", MesmosCampos, Restrict,
                        Restrict);
}

void CriarLog(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela LOGMONITORTRANSMISSAOEVENTO...");
  CriarTabela(
      conv, "LOGMONITORTRANSMISSAOEVENTO",
      Campos(kOrigemDoLog,
             {{"STATUS", ftSmallint, NotNull}, {"DATAHORA", ftTimeStamp, NotNull}, {"MENSAGEM", ftString, 250}}),
      "CODIGOEMPRESA, ESCRITURACAO, CODIGOUTILITARIO");
  ReferirUtilitario(conv, "LOGMONITORTRANSMISSAOEVENTO", "FKLOGMONITORUTILITRANSEVENTO");
}

struct Utilitario {
  int codigo;
  std::string_view nome;
  int espera;
};

constexpr Utilitario kUtilitarios[] = {
    // code, name, wait between runs
    {0, "Nenhum", 1},
    {1, "Serviço Monitor Transmissão Eventos", 1},
    {2, "Serviço Saneamento Pré-dados", 2},
    {3, "Serviço Geração Eventos Pré-dados", 2},
    {4, "Serviço Geração Automática Eventos", 240},
    {5, "Agendar Transações Sob Demanda", 1},
    {6, "Serviço Geração XMLs", 1},
    {7, "Serviço Envio Lotes", 1},
    {8, "Serviço Consulta Lotes", 1},
    {9, "Serviço Ajustes Automáticos", 60},
};

void InserirUtilitarios(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo registros na tabela UTILITARIOTRANSMISSAOEVENTO...");
  if (nDMSQLDataSet.PegarTemRegistro("UTILITARIOTRANSMISSAOEVENTO", "CODIGOUTILITARIO")) return;
  TConvBlockCommand bloco;
  for (const auto& [codigo, nome, espera] : kUtilitarios) {
    bloco.AddCommand(Sql(
        "INSERT INTO UTILITARIOTRANSMISSAOEVENTO (CODIGOUTILITARIO, NOMEUTILITARIO, TEMPOESPERA) VALUES                                  (              %s,             %s,          %s) ",
        codigo, nome, espera));
  }
  EmTransacao(conv, [&] { bloco.ExecutarCommands(); });
}

void CriarContadorDeTentativas(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo NUMTENTAENVIOCONSULTALOTE na Tabela ESOCIALTRANSACAO...");
  conv.CriarCampo("ESOCIALTRANSACAO", {"NUMTENTAENVIOCONSULTALOTE", ftInteger}, Posicao{31});
}

void CriarConfiguracaoDoServico(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela ESOCIALCFGSERVICO...");
  CriarTabela(conv, "ESOCIALCFGSERVICO",
              {{"CODIGOESOCIALCFGSERVICO", ftSmallint, NotNull},
               {"ATIVO", ftFixedChar, 1, NotNull},
               {"TIPOEXECUCAO", ftSmallint, NotNull},
               {"NUMEROTHREADS", ftInteger, NotNull},
               {"GRAVARLOGDETALHE", ftFixedChar, 1, NotNull}},
              "CODIGOESOCIALCFGSERVICO");
  conv.IncProgresso("Inserindo registro na tabela ESOCIALCFGSERVICO...");
  ExecutarEmTransacao(
      conv,
      " INSERT INTO ESOCIALCFGSERVICO (CODIGOESOCIALCFGSERVICO, ATIVO, TIPOEXECUCAO, NUMEROTHREADS, GRAVARLOGDETALHE)  VALUES                        (                      1, '1',            1,            10,            '0') ",
      {neKeyViolation});
}

void CriarOpcaoDeUsarOMonitor(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OPCAOSISTEMA", "Criando Campo USARMONITORTRANSMISSAOEVENTO na Tabela OPCAOSISTEMA...",
                  {{{"USARMONITORTRANSMISSAOEVENTO", ftFixedChar, 1, NotNull}, Posicao{109}, "0"}});
}

void RecriarDetalhesDoLog(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo Tabela LOGMONITORTRANSMISSAOEVEDET...");
  // The next change creates this table. Once it is there the log is the new one, and keeps what was written since.
  if (!conv.TabelaCampoExiste("CFGAUTOMCALCPROGFERIAS")) conv.DeletarTabela("LOGMONITORTRANSMISSAOEVEDET");
  conv.IncProgresso("Criando tabela LOGMONITORTRANSMISSAOEVEDET...");
  CriarTabela(conv, "LOGMONITORTRANSMISSAOEVEDET",
              Campos(kOrigemDoLog,
                     {{"SEQ", ftInteger, NotNull}, {"DATAHORA", ftTimeStamp, NotNull}, {"MENSAGEM", ftString, 500}}),
              "CODIGOEMPRESA, ESCRITURACAO, CODIGOUTILITARIO, SEQ");
  ReferirUtilitario(conv, "LOGMONITORTRANSMISSAOEVEDET", "FKLOGMONITORTRANSMISSAOEVEDET");
  conv.IncProgresso("Criando Generator GEN_LOGMONITORTRANSMISSAOEVE...");
  conv.CriarGENERATOR("GEN_LOGMONITORTRANSMISSAOEVE");
}

}  // namespace

void ConverterMonitorDeTransmissao(TnDMConvBase& conv) {
  CriarUtilitarios(conv);
  CriarLog(conv);
  InserirUtilitarios(conv);
  CriarContadorDeTentativas(conv);
  CriarConfiguracaoDoServico(conv);
  CriarOpcaoDeUsarOMonitor(conv);
  RecriarDetalhesDoLog(conv);
}

}  // namespace hublo
