#include "conversion/shared/catalogo_fiscal.h"
#include "conversion/shared/chaves_estrangeiras.h"
#include "grupos.h"

namespace hublo {
namespace {

void AumentarDocumentoDeImportacao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando Tamanho do Campo NUMDOCIMP na Tabela LCTOFISENTSPEDC120...");
  conv.MudarTipoCampo("LCTOFISENTSPEDC120", "NUMDOCIMP", ftString, 15);
}

void CriarCampoCodigoBarras(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo CODIGOBARRAS na tabela SPEDFIS0220...");
  conv.CriarCampo("SPEDFIS0220", {"CODIGOBARRAS", ftString, 100}, Posicao{4});
}

// Register 1601 totals the electronic payments, by payment institution and intermediary.
void CriarTabelaSped1601(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela LCTOFISSPED1601...");
  CriarTabela(conv, "LCTOFISSPED1601",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"IDLCTOFISSPED1601", ftInteger, NotNull},
               {"DATALCTOFIS", ftDate, NotNull},
               {"CODPARTIP", ftInteger, NotNull},
               {"CODPARTIT", ftInteger},
               {"TOTALBRUTO", ftFMTBcd, 14, 2, NotNull},
               {"TOTALISS", ftFMTBcd, 14, 2, NotNull},
               {"TOTALOUTROS", ftFMTBcd, 14, 2, NotNull}},
              "CODIGOEMPRESA, CODIGOESTAB, IDLCTOFISSPED1601");
  CriarChavesEstrangeiras(conv, "LCTOFISSPED1601", "Criando chave estrangeira %s na Tabela %s...",
                          {{"FKLCTOFISSPED1601PESSOAP", "CODPARTIP", "PESSOA", "CODIGOPESSOA"},
                           {"FKLCTOFISSPED1601PESSOAT", "CODPARTIT", "PESSOA", "CODIGOPESSOA"}});
}

void CriarCampoTipoOperacao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo TIPOOPERACAO na tabela LCTOFISSAIPRODUTO...");
  conv.CriarCampo("LCTOFISSAIPRODUTO", {"TIPOOPERACAO", ftSmallint}, Posicao{45});
}

void CorrigirDescricaoDoCreditoST(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Atualizando Operação fiscal 11676");
    AlterarDescricaoDaOperacao(
        conv, 11676,
        "Crédito ST Simples Nacional /Desonerado - Valor crédito em decorrência da saída destinada a contribuinte Optante pelo Simples Nacional e venda de óleo diesel para transporte de passageiros e embarcações pesqueiras");
  });
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  AumentarDocumentoDeImportacao(conv);
  CriarCampoCodigoBarras(conv);
  CriarTabelaSped1601(conv);
  CriarCampoTipoOperacao(conv);
  CorrigirDescricaoDoCreditoST(conv);
}

}  // namespace hublo
