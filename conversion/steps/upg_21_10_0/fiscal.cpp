#include <algorithm>
#include "conversion/shared/chaves_estrangeiras.h"
#include "conversion/shared/informacoes_adicionais.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarInfAdicApuracaoICMSGO(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela INFADICAPURACAOICMSGO...");
  CriarInformacoesAdicionais(conv, "INFADICAPURACAOICMSGO", "OUTRAOPERACAOICMSGO", Restrict, "PROD",
                             Chaves::Anunciadas);
}

void CriarValorCredApropriadoGO(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo VALORCREDAPROPRIADO da Tabela OUTRAOPERACAOICMSGO...");
  conv.CriarCampo("OUTRAOPERACAOICMSGO", {"VALORCREDAPROPRIADO", ftFMTBcd, 14, 2}, Posicao{17});

  // Adjustments of type 5 control credits. Only a value not yet moved is moved, or a second run would put 0 over it.
  conv.Reconectar();
  conv.IncProgresso("Atualizando Valor do ajuste da apuração da tabela OUTRAOPERACAOICMSGO!");
  ExecutarEmTransacao(
      conv,
      "UPDATE OUTRAOPERACAOICMSGO SET VALORCREDAPROPRIADO = VALOROUTRAOPERACAOFIS, VALOROUTRAOPERACAOFIS = 0"
      " WHERE VALORCREDAPROPRIADO IS NULL AND VALOROUTRAOPERACAOFIS IS NOT NULL"
      " AND EXISTS (SELECT 1 FROM OPERACAOFISAJUSTE AJ"
      " WHERE AJ.TIPOAJUSTE = 5 AND AJ.CODIGOOPERACAOFIS = OUTRAOPERACAOICMSGO.CODIGOOPERACAOFIS)");
}

void CriarCFOPDifalST(TnDMConvBase& conv) {
  constexpr Campo kCfop[] = {{"CODIGOEMPRESA", ftSmallint, NotNull},
                             {"CODIGOESTAB", ftSmallint, NotNull},
                             {"CODIGOCFOP", ftInteger, NotNull},
                             {"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull}};
  constexpr std::string_view kChaveDoCfop = "CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, CODIGOOPERACAOFIS";

  conv.Reconectar();
  conv.IncProgresso("Criando a tabela CFOPDIFALST");
  CriarTabela(conv, "CFOPDIFALST",
              Campos(kCfop, {{"TIPOCALCULOREGRA", ftSmallint, NotNull}, {"CODIGOANTECIPACAO", ftSmallint, NotNull}}),
              kChaveDoCfop);

  conv.Reconectar();
  conv.IncProgresso("Criando a tabela CFOPDIFALSTREGRA");
  CriarTabela(conv, "CFOPDIFALSTREGRA",
              Campos(kCfop, {{"SEQUENCIA", ftSmallint, NotNull},
                             {"CODIGOORIGEMPRODUTO", ftSmallint},
                             {"CODIGOCSTICMS", ftSmallint},
                             {"ALIQUOTA", ftFMTBcd, 5, 2},
                             {"REGRABASECALCULO", ftString, 1000},
                             {"REGRAREDUCAOBASECALCULO", ftString, 1000},
                             {"REGRAALIQUOTAINTERNA", ftString, 1000},
                             {"REGRAVALOR", ftString, 1000},
                             {"REGRAVALORCREDITO", ftString, 1000},
                             {"CODIGOOBS0460", ftString, 6},
                             {"COMPLOBS0460", ftString, 300}}),
              Format("%s, SEQUENCIA", kChaveDoCfop));

  conv.Reconectar();
  conv.IncProgresso("Criando FK FKCFOPDIFALST da Tabela CFOPDIFALST");
  conv.CriarCONSTRAINTS("CFOPDIFALST", "FKCFOPDIFALST", "CODIGOOPERACAOFIS", "OPERACAOFIS", MesmosCampos, Restrict,
                        Restrict);
  conv.IncProgresso("Criando FK FKCFOPDIFALSTCFOP da tabela CFOPDIFALST");
  conv.CriarCONSTRAINTS("CFOPDIFALST", "FKCFOPDIFALSTCFOP", "CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP", "CFOP",
                        MesmosCampos, Restrict, Restrict);

  conv.Reconectar();
  CriarChavesEstrangeiras(
      conv, "CFOPDIFALSTREGRA", "Criando FK %s da Tabela %s",
      {{"FKCFOPDIFALSTREGRA0460", "CODIGOEMPRESA, CODIGOOBS0460", "SPEDFIS0460", "CODIGOEMPRESA, CODIGOOBS"},
       {"FKCFOPDIFALSTREGRACFOP", kChaveDoCfop, "CFOPDIFALST"},
       {"FKCFOPDIFALSTREGRAOPER", "CODIGOOPERACAOFIS", "OPERACAOFIS"},
       {"FKCFOPDIFALSTREGRAORI", "CODIGOORIGEMPRODUTO", "ORIGEMPRODUTO"}});
}

constexpr Campo kUfOrigem{"UFORIGEM", ftFixedChar, 2, NotNull};
constexpr Campo kUfDestino{"UFDESTINO", ftFixedChar, 2, NotNull};

void CriarTabelaComChave(TnDMConvBase& conv, std::string_view tabela, std::initializer_list<Campo> campos,
                         std::string_view chave) {
  conv.Reconectar();
  conv.IncProgresso(Format("Criando Tabela %s...", tabela));
  CriarTabela(conv, tabela, campos, chave);
  conv.IncProgresso(Format("Criando Chave Primária da tabela %s", tabela));
  conv.CriarPRIMARYKEY(tabela, chave);
}

void LigarAoEstado(TnDMConvBase& conv, std::string_view tabela, std::string_view nome, const Campo& uf) {
  conv.IncProgresso(Format("Criando FK %s da tabela %s", nome, tabela));
  conv.CriarCONSTRAINTS(tabela, nome, uf.nome, "ESTADO", "SIGLAESTADO", Restrict, Restrict);
}

void CriarTabelaAliquotaInterestadual(TnDMConvBase& conv) {
  constexpr std::string_view kTabela = "ALIQINTERESTADUALORIGEMDEST";
  CriarTabelaComChave(conv, kTabela, {kUfOrigem, kUfDestino, {"ALIQUOTA", ftFMTBcd, 5, 2, NotNull}},
                      "UFORIGEM, UFDESTINO");
  LigarAoEstado(conv, kTabela, "FKALIQINTERNADESTINOESTADO", kUfDestino);
  LigarAoEstado(conv, kTabela, "FKALIQINTERNAORIGEMESTADO", kUfOrigem);
}

/// Goods that leave the South and the Southeast (without Espírito Santo) for the rest of the country bear 7%.
int AliquotaInterestadual(std::string_view origem, std::string_view destino) {
  constexpr std::string_view kSulESudeste[] = {"MG", "PR", "RJ", "RS", "SC", "SP"};
  return std::ranges::count(kSulESudeste, origem) > 0 && std::ranges::count(kSulESudeste, destino) == 0 ? 7 : 12;
}

void InserirAliquotasInterestaduais(TnDMConvBase& conv) {
  constexpr std::string_view kEstados[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                           "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                           "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Inserindo registros na tabela ALIQINTERESTADUALORIGEMDEST!");
    for (const auto origem : kEstados) {
      for (const auto destino : kEstados) {
        if (destino == origem) continue;
        conv.ExecutarSQL(
            Sql(" INSERT INTO ALIQINTERESTADUALORIGEMDEST (UFORIGEM, UFDESTINO, ALIQUOTA)  VALUES (%s, %s, %s)", origem,
                destino, AliquotaInterestadual(origem, destino)),
            {neKeyViolation});
      }
    }
  });
}

void CriarProdutoMVA(TnDMConvBase& conv) {
  CriarTabelaComChave(conv, "PRODUTOMVA",
                      {{"CODIGOEMPRESA", ftSmallint, NotNull},
                       {"CODIGOPRODUTO", ftFMTBcd, 15, NotNull},
                       kUfOrigem,
                       kUfDestino,
                       {"ALIQICMSFCP", ftFMTBcd, 5, 2},
                       {"MVAORIGINAL", ftFMTBcd, 5, 2},
                       {"MVAAJUSTADANAC", ftFMTBcd, 5, 2},
                       {"MVAAJUSTADAIMP", ftFMTBcd, 5, 2},
                       {"VIGENCIAFINALST", ftDate}},
                      "CODIGOEMPRESA, CODIGOPRODUTO, UFORIGEM, UFDESTINO");
  LigarAoEstado(conv, "PRODUTOMVA", "FKPRODUTOMVAUFDESTINO", kUfDestino);
  LigarAoEstado(conv, "PRODUTOMVA", "FKPRODUTOMVAUFORIGEM", kUfOrigem);
}

void CriarCampoOrigemLctoFisEntSubTribut(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando o campo ORIGEM na tabela LCTOFISENTSUBTRIBUT...");
  conv.CriarCampo("LCTOFISENTSUBTRIBUT", {"ORIGEM", ftSmallint}, Posicao{27});
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  CriarInfAdicApuracaoICMSGO(conv);
  CriarValorCredApropriadoGO(conv);
  CriarCFOPDifalST(conv);
  CriarTabelaAliquotaInterestadual(conv);
  InserirAliquotasInterestaduais(conv);
  CriarProdutoMVA(conv);
  CriarCampoOrigemLctoFisEntSubTribut(conv);
}

}  // namespace hublo
