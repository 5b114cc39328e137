#include "conversion/shared/chaves_usuais.h"
#include "conversion/shared/linhas_da_apuracao.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kIncluindoCampo = "Incluindo campo %s na tabela %s...";

void AmpliarChaveDaMatrinac(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando campo CODIGOESTAB na tabela MATRINAC...");
  conv.MudarPosicaoCampo("MATRINAC", "CODIGOESTAB", Posicao{3});
  conv.IncProgresso("Alterando campo CODPRODINTERNOMATRINAC na tabela MATRINAC...");
  conv.MudarNotNullCampo("MATRINAC", "CODPRODINTERNOMATRINAC", NotNull, "0");
  conv.MudarPosicaoCampo("MATRINAC", "CODPRODINTERNOMATRINAC", Posicao{4});
  conv.IncProgresso("Recriando Primary Key da tabela MATRINAC...");
  conv.DeletarPRIMARYKEY("MATRINAC");
  conv.CriarPRIMARYKEY("MATRINAC", "CODIGOEMPRESA, CODIGOESTAB, CODIGOPRODUTO, CODPRODINTERNOMATRINAC");
}

void CriarGrupoTO(TnDMConvBase& conv) {
  CriarGrupoDaApuracao(conv, kApuracaoTO);
}

void AmpliarAuditoriaDoSimplesNacional(TnDMConvBase& conv) {
  AdicionarCampos(conv, "CFGAUTOSNACIONALAUDITORIA", kIncluindoCampo,
                  {{{"AUDITORIASAPURACAOEXECUCAO", ftString, 200}, Posicao{1}}});
  conv.Reconectar();
  conv.IncProgresso("Alterando campo AUDITORIASEXECUCAO na tabela CFGAUTOSNACIONALAUDITORIA...");
  conv.MudarNotNullCampo("CFGAUTOSNACIONALAUDITORIA", "AUDITORIASEXECUCAO", Nullable);
  AdicionarCampos(conv, "CFGAUTOSNACIONALEMPRESA", kIncluindoCampo,
                  {{{"VARIACAOCALCULOAUDITORIA", ftFMTBcd, 15, 2}, Posicao{2}},
                   {{"QTDMESESCALCULOCOMPARATIVO", ftSmallint}, Posicao{3}}});
}

void DeletarOpcaoDeAtualizarProdutos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Excluindo campo ATUALIZARCADASTROPRODUTOS na tabela CENTRALCONFIGIMPORTACAOGERAL...");
  conv.DeletarCampo("CENTRALCONFIGIMPORTACAOGERAL", "ATUALIZARCADASTROPRODUTOS");
}

void CriarCamposDaApuracaoAM(TnDMConvBase& conv) {
  for (const char* tabela : {"OUTRAOPERACAOICMSAM", "TOTALICMSAMDEBESPECIAIS"}) {
    AdicionarCampos(conv, tabela, kIncluindoCampo, {{{"GERADOAPURACAO", ftSmallint}, Posicao{16}}});
  }
  AdicionarCampos(conv, "DETALHESUBAPURACAOICMSAM", kIncluindoCampo, {{{"VARIACAO1926", ftSmallint}, Posicao{12}}});
}

void CriarTotaisDaSubApuracaoAM(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela TOTALICMSAMSUBAPURACAO...");
  CriarTabela(conv, "TOTALICMSAMSUBAPURACAO",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull},
               {"DATATOTAL", ftDate, NotNull},
               {"VALORTOTAL", ftFMTBcd, 14, 2, NotNull},
               {"INDSUBAPURACAO", ftSmallint, NotNull}},
              "CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, INDSUBAPURACAO");
  conv.Reconectar();
  CriarChavesEstrangeiras(conv, "TOTALICMSAMSUBAPURACAO", "Criando %s...",
                          {{"FKTOTALICMSAMSUBCFGESTABFIS", kChaveDoEstab, "CFGESTABFIS"},
                           {"FKTOTALICMSAMSUBOPERACAOFIS", "CODIGOOPERACAOFIS", "OPERACAOFIS"}});
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  AmpliarChaveDaMatrinac(conv);
  CriarGrupoTO(conv);
  AmpliarAuditoriaDoSimplesNacional(conv);
  DeletarOpcaoDeAtualizarProdutos(conv);
  CriarCamposDaApuracaoAM(conv);
  CriarTotaisDaSubApuracaoAM(conv);
}

}  // namespace hublo
