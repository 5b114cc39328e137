#include "conversion/shared/informacoes_adicionais.h"

namespace hublo {

void CriarInformacoesAdicionais(TnDMConvBase& conv, std::string_view tabela, std::string_view tabelaDosAjustes,
                                TnCONSTRAINTAction acaoDoAjuste, std::string_view sufixoDoProduto, Chaves chaves) {
  const std::string chavePrimaria = Format("%s, SEQINFADIC", kChaveDaOutraOperacao);
  const auto ligar = [&](std::string_view sufixo, std::string_view campos, std::string_view pai,
                         TnCONSTRAINTAction acao = NoAction) {
    const std::string nome = Format("FK%s%s", tabela, sufixo);
    if (chaves == Chaves::Anunciadas) conv.IncProgresso(Format("Criando FK %s da tabela %s", nome, tabela));
    conv.CriarCONSTRAINTS(tabela, nome, campos, pai, MesmosCampos, acao, acao);
  };

  CriarTabela(conv, tabela,
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull},
               {"DATALCTOFIS", ftDate, NotNull},
               {"SEQ", ftSmallint, NotNull},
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
              chavePrimaria);
  if (chaves == Chaves::Anunciadas) conv.IncProgresso(Format("Criando Chave Primária da tabela %s", tabela));
  conv.CriarPRIMARYKEY(tabela, chavePrimaria);
  ligar("MOD", "CODIGOMODELO", "MODELODOCUMENTOSPED");
  ligar("OUT", kChaveDaOutraOperacao, tabelaDosAjustes, acaoDoAjuste);
  ligar("PES", "CODIGOPESSOA", "PESSOA");
  ligar(sufixoDoProduto, "CODIGOEMPRESA, CODIGOPRODUTO", "PRODUTO");
}

}  // namespace hublo
