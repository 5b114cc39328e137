#include "conversion/shared/anunciadas.h"
#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kRegime = "CFGREGIMEESPECIALMG";
constexpr Campo kIncentivo[] = {{"CODIGOEMPRESA", ftSmallint, NotNull},
                                {"CODIGOESTAB", ftSmallint, NotNull},
                                {"CODIGOINCENTIVO", ftInteger, NotNull}};
constexpr std::string_view kChaveDoIncentivo = "CODIGOEMPRESA, CODIGOESTAB, CODIGOINCENTIVO";

void CriarOpcaoDoRegime(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OPCAOICMSMG", kCriandoCampo, {{{"REGIMEESPECIALAUTOMATIZADO", ftFixedChar, 1}, Posicao{35}}});
}

void CriarRegimes(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso(Format(kCriandoTabelaComMaiuscula, kRegime));
  CriarTabela(conv, kRegime,
              Campos(kIncentivo, {{"NUMEPTA", ftString, 100},
                                  {"DATAFINAL", ftDate, NotNull},
                                  {"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull},
                                  {"CODIGOAJUSTE", ftString, 20, NotNull},
                                  {"REGRACALCULOFIS", ftString, 100, NotNull},
                                  {"OBSERVACAO", ftString, 250, NotNull},
                                  {"CODIGOTABCTBFIS", ftSmallint, NotNull}}),
              kChaveDoIncentivo);
  CriarChavesEstrangeiras(conv, kRegime, "Criando Constraints %s na Tabela %s",
                          {{"FKCFGREGIMEESPECIALMGESTAB", kChaveDoEstab, "ESTAB"},
                           {"FKCFGREGIMEESPECIALMGOPFIS", "CODIGOOPERACAOFIS", "OPERACAOFIS"}});
}

void AjustarCamposDosRegimes(TnDMConvBase& conv) {
  constexpr std::string_view kAlterando = "Alterando o campo %s na tabela CFGREGIMEESPECIALMG...";

  AdicionarCampos(conv, kRegime, kCriandoCampo, {{{"DESCRINCENTIVO", ftString, 100}, Posicao{3}}});
  for (const char* campo : {"CODIGOTABCTBFIS", "DATAFINAL"}) {
    conv.IncProgresso(Format(kAlterando, campo));
    conv.MudarNotNullCampo(kRegime, campo, Nullable);
  }
  conv.IncProgresso(Format(kAlterando, "OBSERVACAO"));
  conv.MudarTipoCampo(kRegime, "OBSERVACAO", ftString, 300);
}

void CriarRegrasPorNatureza(TnDMConvBase& conv) {
  constexpr std::string_view kCriandoChave = "Criando chave estrangeira %s na tabela %s...";
  constexpr std::string_view kRegra = "CFGRELACREGRASNATUREZASMG";
  constexpr std::string_view kDetalhe = "CFGRELACREGRASNATUREZASMGDET";
  const std::string chaveDaRegra = Format("%s, OPERACAOCOMPLEMENTAR", kChaveDoIncentivo);

  conv.Reconectar();
  conv.IncProgresso(Format(kCriandoTabela, kRegra));
  CriarTabela(conv, kRegra,
              Campos(kIncentivo,
                     {{"OPERACAOCOMPLEMENTAR", ftFMTBcd, 10, NotNull}, {"ALIQRECOLHIMENTOEFETIVO", ftFMTBcd, 5, 2}}),
              chaveDaRegra);
  CriarChavesEstrangeiras(
      conv, kRegra, kCriandoChave,
      {{"FKOPCOMPLEMENTARCODOPERACAOFIS", "OPERACAOCOMPLEMENTAR", "OPERACAOFIS", "CODIGOOPERACAOFIS"},
       {"FKRELACREGRANATINCENTIV", kChaveDoIncentivo, kRegime},
       {"FKRELACREGRASNATUREZASESTAB", kChaveDoEstab, "CFGESTABFIS"}});

  conv.Reconectar();
  conv.IncProgresso(Format(kCriandoTabela, kDetalhe));
  CriarTabela(conv, kDetalhe,
              Campos(kIncentivo, {{"OPERACAOCOMPLEMENTAR", ftFMTBcd, 10, NotNull},
                                  {"NATUREZA", ftInteger, NotNull},
                                  {"SEQ", ftInteger, NotNull},
                                  {"CST", ftInteger},
                                  {"ALIQICMS", ftFMTBcd, 5, 2},
                                  {"ALIQRECOLHIMENTOEFETIVO", ftFMTBcd, 5, 2}}),
              chaveDaRegra + ", NATUREZA, SEQ");
  CriarChavesEstrangeiras(conv, kDetalhe, kCriandoChave, {{"FKCFGRELACREGRASNATUREZASMGDET", chaveDaRegra, kRegra}});
  AdicionarCampos(conv, kDetalhe, kCriandoCampo, {{{"ORIGEMCST", ftString, 1}, Posicao{9}}});
}

void CriarCreditoPresumidoDeTransporteSP(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OPCAOICMSSP", kCriandoCampo,
                  {{{"CREDPRESTRANSPORTES", ftFixedChar, 1, NotNull}, Posicao{13}, 0}});
}

void PreencherOpcaoDoRegime(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando o campo REGIMEESPECIALAUTOMATIZADO da tabela OPCAOICMSMG ICMS/MG...");
  EmTransacao(conv, [&] {
    conv.ExecutarSQL("UPDATE OPCAOICMSMG set REGIMEESPECIALAUTOMATIZADO = '0' where REGIMEESPECIALAUTOMATIZADO is null",
                     {neKeyViolation});
  });
}

}  // namespace

void ConverterRegimeEspecialMG(TnDMConvBase& conv) {
  CriarOpcaoDoRegime(conv);
  CriarRegimes(conv);
  AjustarCamposDosRegimes(conv);
  CriarRegrasPorNatureza(conv);
  CriarCreditoPresumidoDeTransporteSP(conv);
  PreencherOpcaoDoRegime(conv);
}

}  // namespace hublo
