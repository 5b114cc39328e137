#include "conversion/shared/informacoes_adicionais.h"

namespace hublo {
namespace {

std::string ChavePrimaria() {
  return Format("%s, SEQINFADIC", kChaveDaOutraOperacao);
}

}  // namespace

void CriarTabelaDeInformacoesAdicionais(TnDMConvBase& conv, std::string_view tabela, TFieldType tipoDoSeq) {
  CriarTabela(conv, tabela,
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull},
               {"DATALCTOFIS", ftDate, NotNull},
               {"SEQ", tipoDoSeq, NotNull},
               {"SEQINFADIC", ftSmallint, NotNull},
               {"CODIGOPESSOA", ftInteger, NotNull},
               {"CODIGOMODELO", ftString, 2, NotNull},
               {"SERIE", ftString, 4, NotNull},
               {"SUBSERIE", ftString, 2},
               {"NUMERONF", ftInteger, NotNull},
               {"DATADOCUMENTO", ftDate, NotNull},
               {"CODIGOPRODUTO", ftFMTBcd, 15},
               {"VALORAJUSTE", ftFMTBcd, 14, 2, NotNull},
               {"CHAVENFE", ftString, 44}},
              ChavePrimaria());
}

void CriarInformacoesAdicionais(TnDMConvBase& conv, std::string_view tabela, std::string_view tabelaDosAjustes,
                                TnCONSTRAINTAction acaoDoAjuste, std::string_view sufixoDoProduto, Chaves chaves) {
  const auto ligar = [&](std::string_view sufixo, std::string_view campos, std::string_view pai,
                         TnCONSTRAINTAction acao = NoAction) {
    const std::string nome = Format("FK%s%s", tabela, sufixo);
    if (chaves == Chaves::Anunciadas) conv.IncProgresso(Format("Criando FK %s da tabela %s", nome, tabela));
    conv.CriarCONSTRAINTS(tabela, nome, campos, pai, MesmosCampos, acao, acao);
  };

  CriarTabelaDeInformacoesAdicionais(conv, tabela);
  if (chaves == Chaves::Anunciadas) conv.IncProgresso(Format("Criando Chave Primária da tabela %s", tabela));
  conv.CriarPRIMARYKEY(tabela, ChavePrimaria());
  ligar("MOD", "CODIGOMODELO", "MODELODOCUMENTOSPED");
  ligar("OUT", kChaveDaOutraOperacao, tabelaDosAjustes, acaoDoAjuste);
  ligar("PES", "CODIGOPESSOA", "PESSOA");
  ligar(sufixoDoProduto, "CODIGOEMPRESA, CODIGOPRODUTO", "PRODUTO");
}

}  // namespace hublo
