// Release 22.8.1: the tables of the ICMS assessments of Tocantins and Roraima, the taxes and operations of Tocantins,
// and corrections to eSocial's returns and calendar.

#include "conversion/contract/step.h"
#include "conversion/shared/faseamento.h"
#include "conversion/shared/impostos.h"
#include "conversion/shared/linhas_da_apuracao.h"
#include "conversion/shared/operacoes.h"
#include "conversion/shared/tabelas_do_icms.h"
#include "framework/esocial_tabelas.h"

namespace hublo {
namespace {

void CriarTabelasDoIcms(TnDMConvBase& conv) {
  constexpr std::string_view kCriandoChave = "Criando Constraints %s Tabela %s...";
  const auto anunciar = [&](std::string_view tabela) {
    conv.Reconectar();
    conv.IncProgresso(Format("Criando Tabela %s...", tabela));
  };

  anunciar("TOTALICMSTODEBESPECIAIS");
  CriarDebitosEspeciais(conv, "TO", {.tamanhoDoTipoDeTabela = 20, .origem = Campo{"ORIGEMDADO", ftSmallint, NotNull}},
                        kCriandoChave);
  anunciar("TOTALICMSTO");
  CriarTotaisDoIcms(conv, "TO", kCriandoChave);
  anunciar("TOTALICMSRRDEBESPECIAIS");
  CriarDebitosEspeciais(conv, "RR", {.origem = Campo{"GERADOAPURACAO", ftSmallint}}, kCriandoChave);
  anunciar("OUTRAOPERACAOICMSTO");
  CriarOutrasOperacoes(conv, "TO", kCriandoChave);
  anunciar("OUTRAOPERACAOICMSRR");
  CriarOutrasOperacoesEmCascata(conv, "RR", kCriandoChave);
  anunciar("TOTALICMSRR");
  CriarTotaisDoIcms(conv, "RR", kCriandoChave);
  anunciar("INFADICAPURACAOICMSTO");
  CriarDocumentosDasOutrasOperacoes(conv, "TO", kCriandoChave);
  anunciar("OPCAOICMSRR");
  CriarOpcoesDoIcms(conv, "RR", ftString, {{"PORTEEMPRESA", ftSmallint}}, kCriandoChave);
  anunciar("OPCAOICMSTO");
  CriarOpcoesDoIcms(conv, "TO", ftString, {}, kCriandoChave);

  // Acre has no sub-assessments.
  conv.Reconectar();
  conv.IncProgresso("Deletando campo INDSUBAPURACAO da tabela TOTALICMSACDEBESPECIAIS");
  conv.DeletarCampo("TOTALICMSACDEBESPECIAIS", "INDSUBAPURACAO");

  anunciar("INFADICAPURACAOICMSRR");
  CriarDocumentosEmCascata(conv, "RR", kCriandoChave);
}

void IncluirImpostosTO(TnDMConvBase& conv) {
  const Imposto impostos[] = {
      {110, "ICMS Normal"},
      {120, "ICMS Antecipação"},
      {130, "ICMS Substituição Saída - Operações Internas"},
      {140, "ICMS Substituição Entrada - Operações Externas"},
      {150, "ICMS Diferencial de Alíquota"},
      {161, "ICMS Importação"},
      {162, "ICMS Exportação"},
      {170, "ICMS Transporte"},
      {180, "ICMS Parcelado"},
      {199, "Multa Formal"},
      {810, "Dívida Ativa ICMS"},
  };
  IncluirImpostosSemMoeda(conv, {"2.25", "ICMS - TO"}, "Incluindo Impostos ICMS/TO...", impostos);
}

void CriarLinhasTO(TnDMConvBase& conv) {
  const OperacaoFis declaratorios = LinhaDosValoresDeclaratorios(kApuracaoTO);
  CriarLinhas(conv, Format("Criando Operação Fiscal %d - %s\t ", declaratorios.codigo, declaratorios.descricao),
              {declaratorios});
  CriarLinhas(conv, "Inserindo operações Fiscais ICMS/TO...", LinhasDaApuracao(kApuracaoTO));
}

void CorrigirClassificacaoAC(TnDMConvBase& conv) {
  constexpr TextoDeOperacao kCorrigida[] = {{120017, "ICMS 17"}};

  conv.Reconectar();
  conv.IncProgresso("Atualizando o campo CLASSIFOPERACAOFIS da tabela OPERACAOFIS ICMS/AC...");
  EmTransacao(conv, [&] { AlterarClassificacoes(conv, kCorrigida); });
}

void ConverterIcms(TnDMConvBase& conv) {
  CriarTabelasDoIcms(conv);
  IncluirImpostosTO(conv);
  CriarLinhasTO(conv);
  CorrigirClassificacaoAC(conv);
}

void EncerrarAjusteSC(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando a data fim do código de ajuste 1897 - ICMS / SC");
  EmTransacao(conv, [&] { AlterarDataFim(conv, {1897, kAjusteDaApuracao[0], 2019y / 12 / 31}); });
}

void ExcluirRetornosDasLotacoesDoESocial(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    for (const char* tabela : {"ESOCIALRET5001IDEESTABLOT", "ESOCIALRET5003IDEESTABLOT", "ESOCIALRET5011IDELOTACAO",
                               "ESOCIALRET5013IDEESTABLOT"}) {
      conv.IncProgresso(Format("Excluindo Registros da Tabela %s...", tabela));
      conv.ExecutarSQL(Format("DELETE FROM %s WHERE {LOCATE('ESOCIAL', {UCASE(CODLOTACAO)})} = 1", tabela),
                       {neKeyViolation});
    }
  });
}

void AdiarFaseamento(TnDMConvBase& conv) {
  constexpr int kProducao = 1;

  std::vector<DatasDeFaseamento> linhas;
  for (const int ordinal : {4, 6, 7}) {
    const int fase = TneSocialFaseamentoEnum::EnumToValue(TneSocialFaseamento{ordinal});
    linhas.push_back(
        {.ambiente = kProducao, .fase = fase, .tipoEvento = 3, .envio = 2022y / 8 / 22, .data = 2022y / 8 / 1});
    linhas.push_back(
        {.ambiente = kProducao, .fase = fase, .tipoEvento = 4, .envio = 2023y / 1 / 1, .data = 2023y / 1 / 1});
  }
  AlterarDatasDeFaseamento(conv, linhas);
}

void ConverterESocial(TnDMConvBase& conv) {
  ExcluirRetornosDasLotacoesDoESocial(conv);
  AdiarFaseamento(conv);
}

}  // namespace

const Step kStep{.anterior = "22.8.0.0", .grupos = {ConverterIcms, EncerrarAjusteSC, ConverterESocial}};

}  // namespace hublo
