#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/tabelas_do_icms.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kCriandoCampo = "Criando campo %s na Tabela %s...";
constexpr Campo kConfigurador[] = {{"IDCONFIGURADOR", ftFMTBcd, 15, NotNull},
                                   {"CODIGOEMPRESA", ftSmallint, NotNull},
                                   {"CODIGOESTAB", ftSmallint, NotNull}};

void CriarConfiguracaoDaSubApuracao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela CONFIGSUBAPURACAOICMSAM...");
  CriarTabela(conv, "CONFIGSUBAPURACAOICMSAM",
              Campos(kConfigurador, {{"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull},
                                     {"CODIGOAJUSTE", ftString, 20, NotNull},
                                     {"INDSUBAPURACAO", ftInteger, NotNull},
                                     {"TIPOTABELASPED", ftString, 20, NotNull}}),
              "IDCONFIGURADOR, CODIGOEMPRESA,CODIGOESTAB, CODIGOOPERACAOFIS, CODIGOAJUSTE");
  conv.Reconectar();
  conv.IncProgresso("Criando FK FKCONFIGURADOREMPRESA...");
  conv.CriarCONSTRAINTS("CONFIGSUBAPURACAOICMSAM", "FKCONFIGURADOEMPRESA", kChaveDoEstab, "ESTAB");
  conv.IncProgresso("Criando FK FKCONFIGURADORINDSUBAPURACAO...");
  conv.CriarCONSTRAINTS("CONFIGSUBAPURACAOICMSAM", "FKCONFIGURADORINDSUBAPURACAO", "INDSUBAPURACAO", "INDSUBAPURACAO",
                        "INDICADOR");
}

void CriarDetalheDaSubApuracao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela DetalheSubApuracaoICMSAM...");
  CriarTabela(conv, "DETALHESUBAPURACAOICMSAM",
              Campos(kConfigurador, {{"CODIGOOPERACAOFIS1925", ftFMTBcd, 10, NotNull},
                                     {"CODIGOAJUSTE1925", ftString, 20, NotNull},
                                     {"TIPOTABELASPED1925", ftString, 20, NotNull},
                                     {"ALIQUOTACONTRIBUICAO", ftFMTBcd, 14, 2, NotNull},
                                     {"CODIGOOPERACAOFIS1921", ftFMTBcd, 10, NotNull},
                                     {"CODIGOAJUSTE1921", ftString, 20, NotNull},
                                     {"TIPOTABELASPED1921", ftString, 20, NotNull},
                                     {"IMPOSTO1926", ftFMTBcd, 14, 2, NotNull}}),
              "IDCONFIGURADOR, CODIGOEMPRESA,CODIGOESTAB, CODIGOOPERACAOFIS1925, CODIGOAJUSTE1925");
  conv.Reconectar();
  conv.IncProgresso("Criando FK FKDETALHESUBAPURACAOICMSAM...");
  conv.CriarCONSTRAINTS("DETALHESUBAPURACAOICMSAM", "FKDETALHESUBAPURACAOICMSAM", kChaveDoEstab, "ESTAB");
}

void CriarCamposDoIcmsIncentivado(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OPCAOICMSAM", kCriandoCampo,
                  {{{"APURARICMSINCENTIVADO", ftString, 1}, Posicao{20}},
                   {{"CODIGOIMPOSTOINCENTIVADO", ftInteger}, Posicao{21}},
                   {{"VARIACAOIMPOSTOINCENTIVADO", ftSmallint}, Posicao{22}}});
  AdicionarCampos(conv, "OUTRAOPERACAOICMSAM", kCriandoCampo, {{{"TIPOTABELASPED", ftString, 20}}});
}

void CriarDebitosEspeciaisAM(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela TOTALICMSAMDEBESPECIAIS...");
  CriarDebitosEspeciais(conv, "AM", {.porSubApuracao = true}, {});
}

void CriarCodigoInternoDoProduto(TnDMConvBase& conv) {
  const NovoCampo codigoInterno{{"CODPRODINTERNOMATRINAC", ftString, 200}, Posicao{3}};

  AdicionarCampos(
      conv, "MATRINAC", kCriandoCampo,
      {codigoInterno, {{"REFERENCIA", ftString, 200}, Posicao{10}}, {{"DESCRICAO", ftString, 200}, Posicao{11}}});
  AdicionarCampos(conv, "DIANFEPRODUTO", kCriandoCampo, {codigoInterno});
}

}  // namespace

void ConverterAmazonas(TnDMConvBase& conv) {
  CriarConfiguracaoDaSubApuracao(conv);
  CriarDetalheDaSubApuracao(conv);
  CriarCamposDoIcmsIncentivado(conv);
  CriarDebitosEspeciaisAM(conv);
  IncluirImpostosAM(conv);
  CriarCodigoInternoDoProduto(conv);
}

}  // namespace hublo
