#include "conversion/shared/jobs.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarTabelasDeAtualizacaoDoSped(TnDMConvBase& conv) {
  constexpr Campo kOperacao{"CODIGOOPERACAOFIS", ftFloat, NotNull};
  constexpr Campo kCodigoAjuste{"CODIGOAJUSTE", ftString, 20, NotNull};
  constexpr Campo kTipoAjuste{"TIPOAJUSTE", ftSmallint, NotNull};
  constexpr Campo kTipoTabela{"TIPOTABELASPED", ftString, 20, NotNull};
  constexpr Campo kDescricao{"DESCRICAO", ftString, 500, NotNull};

  conv.Reconectar();
  conv.IncProgresso("Criando tabela CONTROLEATUTABELASPED...");
  CriarTabela(conv, "CONTROLEATUTABELASPED",
              {{"CODIGO", ftSmallint, NotNull},
               {"TABELA", ftString, 100, NotNull},
               {"DATAATUALIZACAO", ftDate, NotNull},
               {"HORAATUALIZACAO", ftTime, NotNull}},
              "CODIGO, TABELA");
  conv.IncProgresso("Criando tabela TABELASPEDATUALIZACAO...");
  CriarTabela(conv, "TABELASPEDATUALIZACAO",
              {{"ID", ftSmallint, NotNull},
               {"VERSAO", ftSmallint, NotNull},
               {"PACOTE", ftString, 100, NotNull},
               {"TIPO", ftString, 100, NotNull},
               kDescricao,
               {"DATACRIACAO", ftDate, NotNull},
               {"DATAVERSAO", ftDate, NotNull},
               {"HASH", ftString, 255, NotNull},
               kTipoTabela,
               {"ATUALIZACAOCODIGOAJUSTE", ftFixedChar, 1, NotNull}},
              "ID");
  conv.IncProgresso("Criando tabela CODIGOAJUSTE ...");
  CriarTabela(conv, "CODIGOAJUSTE",
              {kCodigoAjuste, kTipoTabela, kDescricao, {"DATAINICIAL", ftDate, NotNull}, {"DATAFINAL", ftDate}},
              "CODIGOAJUSTE, TIPOTABELASPED, DATAINICIAL");
  // SIGALESTADO is how the application spells it.
  conv.IncProgresso("Criando tabela CODIGOAJUSTELISTAOPERACAO ...");
  CriarTabela(conv, "CODIGOAJUSTELISTAOPERACAO",
              {{"CODIGOLISTA", ftSmallint, NotNull},
               {"DESCRICAOLISTA", ftString, 255, NotNull},
               kOperacao,
               kTipoAjuste,
               kCodigoAjuste,
               {"SIGALESTADO", ftString, 2, NotNull}},
              "CODIGOLISTA, CODIGOOPERACAOFIS");
  conv.IncProgresso("Criando tabela OPERACAOFISAUTO  ...");
  CriarTabela(conv, "OPERACAOFISAUTO",
              {kOperacao,
               {"DESCROPERACAOFIS", ftString, 500, NotNull},
               {"CODIGOGRUOPERACAOFIS", ftSmallint, NotNull},
               {"LANCACFOP", ftFixedChar, 1, NotNull},
               {"LANCAOPECOMPL", ftFixedChar, 1, NotNull},
               {"LANCAOUTRAOPE", ftFixedChar, 1, NotNull}},
              "CODIGOOPERACAOFIS");
  conv.IncProgresso("Criando tabela OPERACAOFISAJUSTEAUTO  ...");
  CriarTabela(conv, "OPERACAOFISAJUSTEAUTO",
              {kOperacao,
               {"SEQ", ftSmallint, NotNull},
               kTipoAjuste,
               {"DATAINICIAL", ftDate, NotNull},
               {"DATAFINAL", ftDate, NotNull},
               kCodigoAjuste,
               {"SIGLAESTADO", ftString, 2, NotNull},
               {"HOMOLOGADO", ftString, 10, NotNull}},
              "CODIGOOPERACAOFIS, SEQ");

  conv.IncProgresso("Criando FK FKCODIGOOPERACAOFIS...");
  conv.CriarCONSTRAINTS("OPERACAOFISAJUSTEAUTO", "FKCODIGOOPERACAOFIS", kOperacao.nome, "OPERACAOFISAUTO", MesmosCampos,
                        Cascade);
  conv.IncProgresso("Criando FK FKCODIGOAJUSTELISTAOPERACAO...");
  conv.CriarCONSTRAINTS("CODIGOAJUSTELISTAOPERACAO", "FKCODIGOAJUSTELISTAOPERACAO", kOperacao.nome, "OPERACAOFISAUTO",
                        MesmosCampos, Cascade);
}

void RenomearPreparacaoDoSimples(TnDMConvBase& conv) {
  const TnObjetoJobs& objeto = TnOrvoProcedimentoFisDPAutoSNacionalPrepararDadosExecucao;
  RenomearClasse(conv, TipoJob::AutomacaoSimplesNacional,
                 {{objeto.AsInteger, "TnFisDPPrepararDadosExecucaoAutoSNacional"}}, objeto.NomeClasse,
                 NasMensagens::TabelaEClasse);
}

void CriarCamposDaOperacaoAutomatica(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo TIPOTABELASPED na tabela OPERACAOFISAUTO ...");
  conv.CriarCampo("OPERACAOFISAUTO", {"TIPOTABELASPED", ftString, 20}, Posicao{7});
  conv.IncProgresso("Criando campo CLASSIFICACAO na tabela OPERACAOFISAUTO...");
  conv.CriarCampo("OPERACAOFISAUTO", {"CLASSIFICACAO", ftInteger});
}

}  // namespace

void ConverterAutomacao(TnDMConvBase& conv) {
  CriarTabelasDeAtualizacaoDoSped(conv);
  RenomearPreparacaoDoSimples(conv);
  CriarCamposDaOperacaoAutomatica(conv);
}

}  // namespace hublo
