#include "conversion/shared/informacoes_adicionais.h"

namespace hublo {

void CriarInformacoesAdicionais(TnDMConvBase& conv, std::string_view tabela, std::string_view tabelaDosAjustes,
                                TnCONSTRAINTAction acaoDoAjuste, std::string_view sufixoDoProduto) {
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
              Format("%s, SEQINFADIC", kChaveDaOutraOperacao));
  conv.CriarCONSTRAINTS(tabela, Format("FK%sMOD", tabela), "CODIGOMODELO", "MODELODOCUMENTOSPED");
  conv.CriarCONSTRAINTS(tabela, Format("FK%sOUT", tabela), kChaveDaOutraOperacao, tabelaDosAjustes, MesmosCampos,
                        acaoDoAjuste, acaoDoAjuste);
  conv.CriarCONSTRAINTS(tabela, Format("FK%sPES", tabela), "CODIGOPESSOA", "PESSOA");
  conv.CriarCONSTRAINTS(tabela, Format("FK%s%s", tabela, sufixoDoProduto), "CODIGOEMPRESA, CODIGOPRODUTO", "PRODUTO");
}

}  // namespace hublo
