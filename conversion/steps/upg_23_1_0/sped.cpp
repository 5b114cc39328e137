#include "conversion/shared/anunciadas.h"
#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/informacoes_adicionais.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kCriandoDaTabela = "Criando %s da tabela %s...";

// Register C191 was one row for each CFOP, CST and rate of a document. It can now be one for each product.
void DetalharC191PorProduto(TnDMConvBase& conv, std::string_view tabela, std::string_view chaveDoLancamento) {
  AdicionarCampos(conv, tabela, kCriandoCampo,
                  {{{"SEQ", ftSmallint, NotNull}, Posicao{3}, 1}, {{"CODIGOPRODUTO", ftFMTBcd, 15}, Posicao{7}}});
  conv.IncProgresso(Format("Deletando PK%s...", tabela));
  conv.DeletarPRIMARYKEY(tabela);
  conv.IncProgresso(Format("Recriando PK%0:s da tabela %0:s...", tabela));
  conv.CriarPRIMARYKEY(tabela, Format("CODIGOEMPRESA, %s, CODIGOCFOP, CST, ALIQIMPOSTO, SEQ", chaveDoLancamento));
  CriarChavesEstrangeiras(
      conv, tabela, kCriandoDaTabela,
      {{Format("FK%sPRODUTO", tabela), kChaveDoProduto, "PRODUTO", MesmosCampos, Restrict, Restrict}});
}

void CriarOpcaoDeImportarFcp(TnDMConvBase& conv) {
  AdicionarCampos(conv, "CFGIMPNFEOUTROS", kCriandoCampo,
                  {{{"IMPORTARFCPPRODUTO", ftSmallint, NotNull}, Posicao{37}, 0}});
}

void CriarOpcaoDeDepreciacaoRetroativa(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo DEPRECIACAORETROATIVA tabela CFGEMPRESAPAT...");
  conv.CriarCampo("CFGEMPRESAPAT", {"DEPRECIACAORETROATIVA", ftFixedChar, 1}, Posicao{7},
                  SqlPreencher("CFGEMPRESAPAT", "DEPRECIACAORETROATIVA", "0"));
}

void CriarProcessoDasOutrasOperacoesST(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OUTRAOPERACAOSUBTRIBUT", kCriandoCampo,
                  {{{"NUMERODOCUMENTO", ftString, 100}, Posicao{19}},
                   {{"NUMEROPROCESSO", ftString, 15}, Posicao{20}},
                   {{"ORIGEMPROCESSO", ftString, 1}, Posicao{21}},
                   {{"DESCRPROCESSO", ftString, 300}, Posicao{22}},
                   {{"COMPLEMENTO", ftString, 300}, Posicao{23}}});
}

// Unlike those of the states' own ICMS, these documents need no series and say where they came from.
void CriarInformacoesAdicionaisST(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela INFADICAPURACAOICMSST...");
  CriarTabela(conv, "INFADICAPURACAOICMSST",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull},
               {"DATALCTOFIS", ftDate, NotNull},
               {"SEQ", ftSmallint, NotNull},
               {"SEQINFADIC", ftInteger, NotNull},
               {"CODIGOPESSOA", ftInteger, NotNull},
               {"CODIGOMODELO", ftString, 2, NotNull},
               {"SERIE", ftString, 4},
               {"SUBSERIE", ftString, 2},
               {"NUMERONF", ftInteger, NotNull},
               {"DATADOCUMENTO", ftDate, NotNull},
               {"CODIGOPRODUTO", ftFMTBcd, 15},
               {"VALORAJUSTE", ftFMTBcd, 14, 2, NotNull},
               {"CHAVENFE", ftString, 44},
               {"ORIGEMDADO", ftSmallint}},
              Format("%s, SEQINFADIC", kChaveDaOutraOperacao));
  CriarChavesEstrangeiras(
      conv, "INFADICAPURACAOICMSST", kCriandoDaTabela,
      {{"FKINFADICAPURACAOICMSSTOUT", kChaveDaOutraOperacao, "OUTRAOPERACAOSUBTRIBUT", MesmosCampos, Cascade},
       {"FKINFADICAPURACAOICMSSTPES", "CODIGOPESSOA", "PESSOA"},
       {"FKINFADICAPURACAOICMSSTPROD", kChaveDoProduto, "PRODUTO"},
       {"FKINFADICAPURACAOICMSTEMOD", "CODIGOMODELO", "MODELODOCUMENTOSPED"}});
}

}  // namespace

void ConverterSped(TnDMConvBase& conv) {
  DetalharC191PorProduto(conv, "LCTOFISSAISPEDC191", "CHAVELCTOFISSAI");
  DetalharC191PorProduto(conv, "LCTOFISENTSPEDC191", "CHAVELCTOFISENT");
  CriarOpcaoDeImportarFcp(conv);
  AtualizarOperacoesRS(conv);
  InserirMotivosDeRestituicaoRS(conv);
  CriarOpcaoDeDepreciacaoRetroativa(conv);
  CriarProcessoDasOutrasOperacoesST(conv);
  CriarInformacoesAdicionaisST(conv);
}

}  // namespace hublo
