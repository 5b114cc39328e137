#include "conversion/shared/jobs.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr Campo kCentral{"CODIGOCENTRALCONFIGIMPORTACAO", ftSmallint, NotNull};

void CriarTabelaDaCentral(TnDMConvBase& conv, std::string_view tabela, std::initializer_list<Campo> campos,
                          std::string_view chave = kCentral.nome) {
  conv.Reconectar();
  conv.IncProgresso(Format("Crianto tabela %s...", tabela));
  CriarTabela(conv, tabela, campos, chave);
}

void Referir(TnDMConvBase& conv, std::string_view tabela, std::string_view nome,
             std::string_view campos = kCentral.nome, std::string_view tabelaPai = "CENTRALCONFIGIMPORTACAO") {
  conv.IncProgresso(Format("Crianto FK %s...", nome));
  conv.CriarCONSTRAINTS(tabela, nome, campos, tabelaPai);
}

// A centre is a named set of import settings, and applies to the establishments listed for it.
void CriarCentralDeImportacao(TnDMConvBase& conv) {
  CriarTabelaDaCentral(conv, "CENTRALCONFIGIMPORTACAO",
                       {kCentral, {"DESCRICAOCENTRALCFGIMPORTACAO", ftString, 100, NotNull}});

  CriarTabelaDaCentral(conv, "CENTRALCONFIGIMPORTACAOESTAB",
                       {kCentral, {"CODIGOEMPRESA", ftSmallint, NotNull}, {"CODIGOESTAB", ftSmallint, NotNull}},
                       "CODIGOCENTRALCONFIGIMPORTACAO, CODIGOEMPRESA, CODIGOESTAB");
  Referir(conv, "CENTRALCONFIGIMPORTACAOESTAB", "FKCNTCFGIMPESTBCNTCFGIMP");
  Referir(conv, "CENTRALCONFIGIMPORTACAOESTAB", "FKCENTRALCFGIMPESTABESTAB", "CODIGOEMPRESA, CODIGOESTAB", "ESTAB");

  CriarTabelaDaCentral(conv, "CENTRALCONFIGIMPORTACAOGERAL",
                       {kCentral,
                        {"ATUALIZARCADASTROCLIFOR", ftFixedChar, 1, NotNull},
                        {"IMPORTAROBSERVACOES", ftFixedChar, 1, NotNull},
                        {"IMPORTARPISCOFINS", ftSmallint, NotNull},
                        {"ATUALIZARCADASTROPRODUTOS", ftSmallint, NotNull}});
  Referir(conv, "CENTRALCONFIGIMPORTACAOGERAL", "FKCNTCFGIMPGRLBCNTCFGIMP");

  CriarTabelaDaCentral(conv, "CENTRALCONFIGIMPORTACAONFE",
                       {kCentral,
                        {"IMPORTARDUPLICATAS", ftFixedChar, 1, NotNull},
                        {"IMPORTARIPICFOP", ftSmallint, NotNull},
                        {"IMPORTARSTCFOP", ftSmallint, NotNull}});
  Referir(conv, "CENTRALCONFIGIMPORTACAONFE", "FKCNTCFGIMPNFEBCNTCFGIMP");
}

}  // namespace

void ConverterImportacao(TnDMConvBase& conv) {
  RegistrarJob(conv, TipoJob::ApuracaoImpostosFederais, TnTipoJobsApuracaoImpostosFederaisHelperObjeto::Apuracao);
  CriarCentralDeImportacao(conv);
}

}  // namespace hublo
