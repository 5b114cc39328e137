#include "conversion/shared/impostos.h"
#include "conversion/shared/linhas_da_apuracao.h"
#include "conversion/shared/tabelas_do_icms.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr GrupoDeImpostos kImpostosAC{"2.24", "ICMS - AC"};

void CriarOpcoesAC(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela OPCAOICMSAC");
  CriarOpcoesDoIcms(conv, "AC", ftFixedChar, {{"PORTEEMPRESA", ftSmallint}}, "Criando FK %s");
}

void CriarGruposAC(TnDMConvBase& conv) {
  CriarGrupoDaApuracao(conv, kApuracaoAC);
  CriarGrupoDeImpostos(conv, kImpostosAC);
}

void CriarOutrasOperacoesAC(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela OUTRAOPERACAOICMSAC...");
  CriarOutrasOperacoes(conv, "AC", "Criando FK %s...");
}

void CriarLinhasAC(TnDMConvBase& conv) {
  std::vector<OperacaoFis> linhas = LinhasDaApuracao(kApuracaoAC);
  // Line 17 gets its own classification in 22.8.1.
  linhas.at(17 - 1).classificacao = "ICMS 12";
  CriarLinhas(conv, "Inserindo operações Fiscais ICMS/AC...", linhas);
}

void CriarDocumentosAC(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela INFADICAPURACAOICMSAC");
  CriarDocumentosDasOutrasOperacoes(conv, "AC", "Criando chave estrangeira FKINFADICAPURACAOICMSACEST");
}

void CriarTotaisAC(TnDMConvBase& conv) {
  conv.IncProgresso("Criando Tabela TOTALICMSAC...");
  conv.Reconectar();
  CriarTotaisDoIcms(conv, "AC", "Criando Constraints %s Tabela OPCAOICMSAC...");
}

void CriarDebitosEspeciaisAC(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela TOTALICMSACDEBESPECIAIS...");
  CriarDebitosEspeciais(conv, "AC", {.porSubApuracao = true, .origem = Campo{"ORIGEMDADO", ftSmallint, NotNull}},
                        "Criando FK %s");
}

// Release 22.8.2 gives it the code that the other states use.
void CriarValoresDeclaratoriosAC(TnDMConvBase& conv) {
  OperacaoFis linha = LinhaDosValoresDeclaratorios(kApuracaoAC);
  linha.codigo = 120021;
  CriarLinhas(conv, "Inserindo operação Fiscal ICMS/AC...", {linha});
}

void IncluirImpostosAC(TnDMConvBase& conv) {
  const Imposto impostos[] = {
      {1013, "ICMS GNRE Comunicação"},
      {1021, "ICMS GNRE Energia"},
      {1030, "ICMS GNRE Transporte"},
      {1045, "ICMS GNRE Combustíveis"},
      {1046, "ICMS GNRE Gás"},
      {1047, "ICMS GNRE Comércio Outros"},
      {1048, "ICMS GNRE Indústria Outros"},
      {1102, "ICMS GNRE EC/87 por Operação"},
      {1110, "ICMS GNRE EC/87 por Apuração"},
      {1221, "ICMS Produto Primário Agricultura"},
      {1222, "ICMS Produto Primário Pecuária"},
      {1223, "ICMS Produto Primário Extrativismo"},
      {1229, "ICMS Outros produtos primários"},
      {1320, "ICMS Produção de Energia Elétrica"},
      {1420, "ICMS Comércio Atacado"},
      {1430, "ICMS Comércio Varejo"},
      {1440, "ICMS Energia Elétrica Distribuição"},
      {1450, "ICMS Combustível e Lubrificantes Normal"},
      {1510, "ICMS Serviço de Transporte Cargas"},
      {1511, "ICMS Serviço de Transporte Passageiros"},
      {1512, "ICMS Serviço de Transporte Outros"},
      {1520, "ICMS Serviço de Comunicação"},
      {1610, "ICMS Importação"},
      {1620, "ICMS Antecipação Parcial"},
      {1630, "ICMS Substituição Tributária Externa"},
      {1631, "ICMS Substituição Tributária Interna"},
      {1632, "ICMS Substituição Tributária na Entrada"},
      {1633, "ICMS Substituição Tributária Importação"},
      {1634, "ICMS ST Combustível e Lubrificantes"},
      {1640, "ICMS Antecipação Cesta Básica"},
      {1641, "ICMS Dif. de Alíquotas Uso e Consumo"},
      {1642, "ICMS Dif. de Alíquotas Ativo Imobilizado"},
      {1760, "ICMS Denúncia Espontânea"},
      {1761, "ICMS Diferença de ST recolhimento espontâneo"},
      {5110, "Depósito ao FEFAC"},
      {1460, "ICMS Indústria"},
  };
  IncluirImpostos(conv, kImpostosAC, impostos);
}

}  // namespace

void ConverterIcms(TnDMConvBase& conv) {
  CriarOpcoesAC(conv);
  CriarGruposAC(conv);
  CriarOutrasOperacoesAC(conv);
  RecriarConfiguracaoDaSubApuracaoAM(conv);
  CriarTiposDeTabelaDosIncentivosAM(conv);
  CriarLinhasAC(conv);
  CriarDocumentosAC(conv);
  CorrigirDescricoesAM(conv);
  CriarTotaisAC(conv);
  CriarDebitosEspeciaisAC(conv);
  CriarValoresDeclaratoriosAC(conv);
  IncluirImpostosAC(conv);
}

}  // namespace hublo
