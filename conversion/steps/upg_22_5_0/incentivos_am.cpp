#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/linhas_da_apuracao.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kCriandoOperacoes = "Criando Operações ICMS - AM...";
constexpr std::string_view kChaveDoIncentivo = "CODIGOEMPRESA, CODIGOESTAB, CODIGOINCENTIVO";

void CriarNaturezas(TnDMConvBase& conv, std::string_view tabela, std::string_view chaveDoIncentivo,
                    std::string_view chaveDoCfop) {
  conv.IncProgresso(Format("Criando Tabela %s...", tabela));
  CriarTabela(conv, tabela,
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOINCENTIVO", ftInteger, NotNull},
               {"NATUREZA", ftInteger, NotNull}},
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOINCENTIVO, NATUREZA");
  conv.IncProgresso(Format("Criando FK's' %s...", tabela));
  conv.CriarCONSTRAINTS(tabela, chaveDoIncentivo, kChaveDoIncentivo, "INCENTIVOAM");
  conv.CriarCONSTRAINTS(tabela, chaveDoCfop, "CODIGOEMPRESA, CODIGOESTAB, NATUREZA", "CFOP",
                        "CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP");
}

void CriarIncentivos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela INCENTIVOAM...");
  CriarTabela(conv, "INCENTIVOAM",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOINCENTIVO", ftInteger, NotNull},
               {"DESCRICAO", ftString, 100, NotNull},
               {"CODIGOOPERACAOSAIDA", ftFMTBcd, 10, NotNull},
               {"AJUSTESPEDSAIDA", ftString, 20, NotNull},
               {"OBSERVACAO0460SAIDA", ftString, 6, NotNull},
               {"COMPLEMENTOSAIDA", ftString, 300, NotNull},
               {"CODIGOOPERACAOENTRADA", ftFMTBcd, 10, NotNull},
               {"AJUSTESPEDENTRADA", ftString, 20, NotNull},
               {"OBSERVACAO0460ENTRADA", ftString, 6, NotNull},
               {"COMPLEMENTOENTRADA", ftString, 300, NotNull}},
              kChaveDoIncentivo);
  conv.IncProgresso("Criando FK's' INCENTIVOAM...");
  CriarChavesEstrangeiras(
      conv, "INCENTIVOAM", {},
      {{"FKINCENTIVOAMESTAB", kChaveDoEstab, "ESTAB"},
       {"FKINCENTIVOAMOBS0460ENTRADA", "CODIGOEMPRESA, OBSERVACAO0460ENTRADA", "SPEDFIS0460",
        "CODIGOEMPRESA, CODIGOOBS"},
       {"FKINCENTIVOAMOBS0460SAIDA", "CODIGOEMPRESA, OBSERVACAO0460SAIDA", "SPEDFIS0460", "CODIGOEMPRESA, CODIGOOBS"},
       {"FKINCENTIVOAMOPERACAOFISENTRAD", "CODIGOOPERACAOENTRADA", "OPERACAOFIS", "CODIGOOPERACAOFIS"},
       {"FKINCENTIVOAMOPERACAOFISSAIDA", "CODIGOOPERACAOSAIDA", "OPERACAOFIS", "CODIGOOPERACAOFIS"}});

  CriarNaturezas(conv, "INCENTIVOAMNATUREZASAIDA", "FKINCENTIVOAMNATSAIINCENTIVOAM", "FKINCENTIVOAMNATSAIDACFOP");
  CriarNaturezas(conv, "INCENTIVOAMNATUREZAENTRADA", "FKINCENTIVOAMNATENTINCENTIVOAM", "FKINCENTIVOAMNATENTRADACFOP");
}

void CriarProdutosDoIncentivo(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela INCENTIVOAMRELACPROD...");
  CriarTabela(conv, "INCENTIVOAMRELACPROD",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOPRODUTO", ftFMTBcd, 15, NotNull},
               {"CODIGOINCENTIVO", ftInteger, NotNull},
               {"NROLAUDOTECNICO", ftString, 20},
               {"TIPOBEM", ftSmallint},
               {"DATAINICIAL", ftDate, NotNull},
               {"DATAFINAL", ftDate}},
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOPRODUTO, CODIGOINCENTIVO, DATAINICIAL");
  conv.CriarCONSTRAINTS("INCENTIVOAMRELACPROD", "FKINCENTIVOAMRELACPRODINCENT", kChaveDoIncentivo, "INCENTIVOAM");
  conv.CriarCONSTRAINTS("INCENTIVOAMRELACPROD", "FKINCENTIVOAMRELACPRODUTO", kChaveDoProduto, "PRODUTO");
}

void CriarCampoIndSubApuracao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo INDSUBAPURACAO...");
  conv.CriarCampo("OUTRAOPERACAOICMSAM", {"INDSUBAPURACAO", ftInteger});
}

// SPED numbers the six sub-assessments from 3.
void CriarIndicadores(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela INDSUBAPURACAO...");
  CriarTabela(conv, "INDSUBAPURACAO", {{"INDICADOR", ftInteger, NotNull}, {"DESCRICAO", ftString, 100, NotNull}},
              "INDICADOR");
  conv.IncProgresso("Populando Tabela INDSUBAPURACAO");
  EmTransacao(conv, [&] {
    for (int apuracao = 1; apuracao <= 6; ++apuracao) {
      conv.ExecutarSQL(
          Format("insert into INDSUBAPURACAO(INDICADOR, DESCRICAO) VALUES (%d,'APURAÇÃO %d')", apuracao + 2, apuracao),
          {neKeyViolation});
    }
  });
}

void CriarIndicadoresDoEstab(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela INDSUBAPURACAOEMPRESA...");
  CriarTabela(conv, "INDSUBAPURACAOEMPRESA",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"INDICADOR", ftInteger, NotNull},
               {"DESCRICAOCOMPLEMENTAR", ftString, 100}},
              "CODIGOEMPRESA,CODIGOESTAB,INDICADOR");
  conv.IncProgresso("Criando FK's' INDSUBAPURACAOEMPRESA...");
  conv.CriarCONSTRAINTS("INDSUBAPURACAOEMPRESA", "FKINDSUBAPURACAOESTAB", kChaveDoEstab, "ESTAB");
  conv.CriarCONSTRAINTS("INDSUBAPURACAOEMPRESA", "FKINDSUBAPURACAO", "INDICADOR", "INDSUBAPURACAO");
}

void CriarFatores(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela INCENTIVOFATORAM...");
  CriarTabela(conv, "INCENTIVOFATORAM",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"DATA", ftDate, NotNull},
               {"CODIGOAJUSTE", ftString, 20, NotNull},
               {"TIPOTABELASPED", ftString, 20, NotNull},
               {"DATAINICIAL", ftDate, NotNull},
               {"VALORCOMPLEMENTAR", ftFMTBcd, 14, 2, NotNull},
               {"FATOR", ftFMTBcd, 14, 2, NotNull}},
              "CODIGOEMPRESA, CODIGOESTAB, DATA, CODIGOAJUSTE, VALORCOMPLEMENTAR");
  conv.CriarCONSTRAINTS("INCENTIVOFATORAM", "FKINCENTIVOFATORAMESTAB", kChaveDoEstab, "ESTAB");
}

void CriarLinhasDaSubApuracao(TnDMConvBase& conv) {
  CriarLinhas(conv, kCriandoOperacoes, LinhasDaSubApuracao(kApuracaoAM));
}

void CriarValoresDeclaratorios(TnDMConvBase& conv) {
  CriarLinhas(conv, kCriandoOperacoes, {LinhaDosValoresDeclaratorios(kApuracaoAM)});
  CriarLinhas(conv, kCriandoOperacoes, {LinhaDosValoresDaSubApuracao(kApuracaoAM)});
}

void TornarTipoDoBemTexto(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando Tipo do Campo TIPOBEM na Tabela INCENTIVOAMRELACPROD...");
  conv.MudarTipoCampo("INCENTIVOAMRELACPROD", "TIPOBEM", ftString, 50);
}

void DesligarFatoresDaTabelaDoSped(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Remover FKIONCENTIVOFATORAMCODIGOAJUSTE...");
  conv.DeletarCONSTRAINTS("INCENTIVOFATORAM", "FKINCENTIVOFATORAMCODIGOAJUSTE");
  conv.Reconectar();
  conv.IncProgresso("Remover campos tabela INCENTIVOFATORAM ...");
  conv.DeletarCampo("INCENTIVOFATORAM", "TIPOTABELASPED");
  conv.DeletarCampo("INCENTIVOFATORAM", "DATAINICIAL");
}

void CriarCampoIdApuracao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo IDAPURACAO na tabela SIMPLESNACIONALFILATRANSMIT...");
  conv.CriarCampo("SIMPLESNACIONALFILATRANSMIT", {"IDAPURACAO", ftInteger}, Posicao{5});
}

void DeletarAtualizacoesDoSped(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Deletando tabela TABELASPEDATUALIZACAO...");
  conv.DeletarTabela("TABELASPEDATUALIZACAO");
}

void CriarCampoEtapa(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo ETAPA na tabela SIMPLESNACIONALFILATRANSMIT...");
  conv.CriarCampo("SIMPLESNACIONALFILATRANSMIT", {"ETAPA", ftSmallint}, Posicao{5});
}

void CriarCampoCodigoIncentivo(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo CODIGOINCENTIVO na tabela INCENTIVOFATORAM...");
  conv.CriarCampo("INCENTIVOFATORAM", {"CODIGOINCENTIVO", ftInteger}, Posicao{4});
}

// Only the old field goes, so that a second run keeps the factors entered since.
void DarQuatroDecimaisAoFator(TnDMConvBase& conv) {
  constexpr Campo kFator{"FATOR", ftFMTBcd, 14, 4};

  conv.Reconectar();
  conv.IncProgresso("Mudar tipo do campo FATOR na tabela INCENTIVOFATORAM...");
  if (!conv.CampoExisteComTipo("INCENTIVOFATORAM", kFator)) conv.DeletarCampo("INCENTIVOFATORAM", kFator.nome);
  conv.CriarCampo("INCENTIVOFATORAM", kFator);
}

}  // namespace

void ConverterIncentivosAM(TnDMConvBase& conv) {
  CriarLinhasDaSubApuracao(conv);
  CriarIncentivos(conv);
  CriarProdutosDoIncentivo(conv);
  CriarCampoIndSubApuracao(conv);
  CriarIndicadores(conv);
  CriarIndicadoresDoEstab(conv);
  CriarFatores(conv);
  CriarValoresDeclaratorios(conv);
  TornarTipoDoBemTexto(conv);
  DesligarFatoresDaTabelaDoSped(conv);
  CriarCampoIdApuracao(conv);
  DeletarAtualizacoesDoSped(conv);
  CriarCampoEtapa(conv);
  CriarCampoCodigoIncentivo(conv);
  DarQuatroDecimaisAoFator(conv);
}

}  // namespace hublo
