#include "conversion/shared/chaves_estrangeiras.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/tabelas_do_icms.h"
#include "framework/operacao_fiscal.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kAdicionandoCampo = "Adicionando o campo %s na tabela %s";

void TrocarMarcasDasApuracoes(TnDMConvBase& conv) {
  conv.Reconectar();
  TrocarGeradoApuracaoPorOrigemDado(conv, "OUTRAOPERACAOICMSRR", kAdicionandoCampo, Posicao{15});
  conv.Reconectar();
  TrocarGeradoApuracaoPorOrigemDado(conv, "OUTRAOPERACAOICMSAM", "Criando o campo %s na tabela %s", Posicao{18});
  conv.Reconectar();
  TrocarGeradoApuracaoPorOrigemDado(conv, "TOTALICMSAMDEBESPECIAIS", kAdicionandoCampo, Posicao{15});
}

void AmpliarFilaDoSimplesNacional(TnDMConvBase& conv) {
  constexpr std::string_view kLog = "SIMPLESNACIONALFILATRANSLOG";
  constexpr std::string_view kFila = "SIMPLESNACIONALFILATRANSMIT";
  constexpr Campo kAtualizacao{"DATAEHORAAT", ftTimeStamp};
  const Expressao criacao{"DATAEHORA"};

  for (const std::string_view tabela : {kLog, kFila})
    AdicionarCampos(conv, tabela, kAdicionandoCampo, {{{"HASH", ftString, 50}}});
  AdicionarCampos(conv, kLog, kAdicionandoCampo, {{kAtualizacao, Posicao{4}, criacao}});
  AdicionarCampos(conv, kFila, kAdicionandoCampo, {{kAtualizacao, Posicao{3}, criacao}});
}

void CriarTabelasContabeisDaSubApuracao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela TABELACTBFISOPEFISSUBAP...");
  CriarTabela(conv, "TABELACTBFISOPEFISSUBAP",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"SEQ", ftInteger, NotNull},
               {"CODIGOTABCTBFIS", ftSmallint, NotNull},
               {"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull},
               {"INDSUBAPURACAO", ftInteger, NotNull}},
              "CODIGOEMPRESA, CODIGOESTAB, SEQ");
  conv.Reconectar();
  conv.IncProgresso("Criando chave estrangeira da tabela TABELACTBFISOPEFISSUBAP...");
  conv.CriarCONSTRAINTS("TABELACTBFISOPEFISSUBAP", "FKTABELACTBFISOPEFISSUBAP",
                        "CODIGOEMPRESA, CODIGOTABCTBFIS, CODIGOOPERACAOFIS", "TABELACTBFISOPEFIS");
}

void RemoverConfiguracaoDeDocumentos(TnDMConvBase& conv) {
  constexpr std::string_view kRemovendoChaves = "Removendo chaves estrangeiras da tabela %1:s...";

  conv.Reconectar();
  RemoverChavesEstrangeiras(conv, "CONFIGDOCUMENTOFISCALCAMPO", kRemovendoChaves, {"FKCFGDOCFISCAMPOCFGDOCFIS"});
  RemoverChavesEstrangeiras(conv, "CONFIGDOCUMENTOFISCAL", kRemovendoChaves, {"FKCFGDOCFISCENTRALCFGIMP"});
  RemoverChavesEstrangeiras(conv, "CONFIGDOCUMENTOFISCALVALOR", kRemovendoChaves, {"FKCFGDOCFISVALORCFGDOCFIS"});
  for (const char* tabela : {"CONFIGDOCUMENTOFISCALVALOR", "CONFIGDOCUMENTOFISCALCAMPO", "CONFIGDOCUMENTOFISCAL"}) {
    conv.IncProgresso(Format("Removendo tabela %s...", tabela));
    conv.DeletarTabela(tabela);
  }
}

void ExcluirCodigoAntigoDosValoresDeclaratoriosAC(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Excluindo Operação Fiscal 120021 do ICMS / AC...");
  EmTransacao(conv, [&] { ExcluirOperacaoFis(conv, 120021); });
}

}  // namespace

void ConverterEstruturaFiscal(TnDMConvBase& conv) {
  TrocarMarcasDasApuracoes(conv);
  AmpliarFilaDoSimplesNacional(conv);
  CriarTabelasContabeisDaSubApuracao(conv);
  RemoverConfiguracaoDeDocumentos(conv);
  ExcluirCodigoAntigoDosValoresDeclaratoriosAC(conv);
}

}  // namespace hublo
