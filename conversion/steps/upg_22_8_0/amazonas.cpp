#include "conversion/shared/catalogo_fiscal.h"
#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/linhas_da_apuracao.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kConfiguracao = "CONFIGSUBAPURACAOICMSAM";
constexpr std::string_view kDetalhe = "CONFIGSUBAPURACAOICMSAMDET";
constexpr std::string_view kChave = "CODIGOEMPRESA,CODIGOESTAB,CODIGOOPERACAOFIS,TIPOTABELASPED,CODIGOAJUSTE";
constexpr Campo kOperacaoDoEstab[] = {{"CODIGOEMPRESA", ftSmallint, NotNull},
                                      {"CODIGOESTAB", ftSmallint, NotNull},
                                      {"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull}};

// The rows under the old key are not carried over. Tables that have the new key already stay.
void RemoverTabelasAntigas(TnDMConvBase& conv) {
  const bool antigas =
      !conv.TabelaCampoExiste(kConfiguracao) || conv.TabelaCampoExiste(kConfiguracao, "IDCONFIGURADOR");

  conv.Reconectar();
  conv.IncProgresso("Removendo Tabela DETALHESUBAPURACAOICMSAM...");
  conv.DeletarTabela("DETALHESUBAPURACAOICMSAM");
  for (const std::string_view tabela : {kDetalhe, kConfiguracao}) {
    conv.Reconectar();
    conv.IncProgresso(Format("Removendo Tabela %s...", tabela));
    if (antigas) conv.DeletarTabela(tabela);
  }
}

void CriarConfiguracao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela CONFIGSUBAPURACAOICMSAM...");
  CriarTabela(conv, kConfiguracao,
              Campos(kOperacaoDoEstab, {{"TIPOTABELASPED", ftString, 20, NotNull},
                                        {"CODIGOAJUSTE", ftString, 20, NotNull},
                                        {"INDSUBAPURACAO", ftInteger, NotNull}}),
              kChave);
  conv.Reconectar();
  conv.IncProgresso("Criando FK FKCONFIGURADOREMPRESA...");
  conv.CriarCONSTRAINTS(kConfiguracao, "FKCONFIGURADOEMPRESA", kChaveDoEstab, "ESTAB");
  conv.IncProgresso("Criando FK FKCONFIGURADORINDSUBAPURACAO...");
  conv.CriarCONSTRAINTS(kConfiguracao, "FKCONFIGURADORINDSUBAPURACAO", "INDSUBAPURACAO", "INDSUBAPURACAO", "INDICADOR");
}

void CriarDetalhe(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela CONFIGSUBAPURACAOICMSAMDET...");
  CriarTabela(conv, kDetalhe,
              Campos(kOperacaoDoEstab, {{"CODIGOAJUSTE", ftString, 20, NotNull},
                                        {"TIPOTABELASPED", ftString, 20, NotNull},
                                        {"CODIGOOPERACAOFIS1925", ftFMTBcd, 10, NotNull},
                                        {"CODIGOAJUSTE1925", ftString, 20, NotNull},
                                        {"TIPOTABELASPED1925", ftString, 20, NotNull},
                                        {"ALIQUOTACONTRIBUICAO", ftFMTBcd, 14, 2, NotNull},
                                        {"CODIGOOPERACAOFIS1921", ftFMTBcd, 10, NotNull},
                                        {"CODIGOAJUSTE1921", ftString, 20, NotNull},
                                        {"TIPOTABELASPED1921", ftString, 20, NotNull},
                                        {"IMPOSTO1926", ftInteger, NotNull},
                                        {"VARIACAO1926", ftSmallint, NotNull}}),
              Format("%s,CODIGOOPERACAOFIS1925,CODIGOAJUSTE1925", kChave));
  conv.Reconectar();
  CriarChavesEstrangeiras(
      conv, kDetalhe, "Criando FK %s...",
      {{"FKCONFIGSUBAPUICMSAMDETESTAB", kChaveDoEstab, "ESTAB"}, {"FKCONFIGSUBAPUICMSAMDET", kChave, kConfiguracao}});
}

}  // namespace

void RecriarConfiguracaoDaSubApuracaoAM(TnDMConvBase& conv) {
  RemoverTabelasAntigas(conv);
  CriarConfiguracao(conv);
  CriarDetalhe(conv);
}

void CriarTiposDeTabelaDosIncentivosAM(TnDMConvBase& conv) {
  AdicionarCampos(
      conv, "INCENTIVOAM", "Criando campo %s na tabela %s",
      {{{"TIPOTABELASPEDENTRADA", ftString, 20}, Posicao{12}}, {{"TIPOTABELASPEDSAIDA", ftString, 20}, Posicao{13}}});
}

// The first lines were stored without their accents.
void CorrigirDescricoesAM(TnDMConvBase& conv) {
  const auto corrigir = [&](const std::vector<OperacaoFis>& linhas) {
    for (const OperacaoFis& linha : linhas) AlterarDescricaoDaOperacao(conv, linha.codigo, linha.descricao);
  };

  conv.Reconectar();
  conv.IncProgresso("Atualizando Operações Fiscais de Ajuste do ICMS - AM...");
  EmTransacao(conv, [&] {
    corrigir(LinhasDaApuracao(kApuracaoAM));
    corrigir(LinhasDaSubApuracao(kApuracaoAM));
    corrigir({LinhaDosValoresDeclaratorios(kApuracaoAM), LinhaDosValoresDaSubApuracao(kApuracaoAM)});
  });
}

}  // namespace hublo
