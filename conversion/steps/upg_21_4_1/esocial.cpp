#include "conversion/shared/novos_campos.h"
#include "conversion/shared/retornos_esocial.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kRetorno5003 = "ESOCIALEVENTORETORNO5003";

void CriarAvosDoDecimoTerceiro(TnDMConvBase& conv) {
  const auto criarEm = [&](std::string_view tabela, Posicao posicao) {
    AdicionarCampos(conv, tabela, "Criando Campo Avos 13° porporcional na tabela %1:s...",
                    {{{"AVOS13PROP", ftSmallint, NotNull}, posicao, 0}});
  };

  criarEm("RESCISAO", Posicao{22});
  criarEm("RESCISAOSIMUL", Posicao{22});
  criarEm("FUNCAVISOPREVIO", Posicao{35});
}

void CriarSucessaoDeVinculo(TnDMConvBase& conv) {
  CriarDetalheDoRetorno(
      conv, kRetorno5003,
      {.tabela = "ESOCIALRET5003SUCESSAOVINC",
       .chaveEstrangeira = "FKSUCESSAOVINCESOCIALRET5003",
       .niveis = {"SEQESTABLOT", "SEQINFOTRABFGTS"},
       .campos = {{"TPINSC", ftSmallint}, {"NRINSC", ftString, 14}, {"MATRICANT", ftString, 30}, {"DTADM", ftDate}}});
}

void CriarProcessosDaContribuicaoSocial(TnDMConvBase& conv) {
  CriarDetalheDoRetorno(conv, kRetorno5003,
                        {.tabela = "ESOCIALRET5003PROCCS",
                         .chaveEstrangeira = "FKESOCIALRET5003PROCCS",
                         .niveis = {"SEQINFOTRABFGTS", "SEQESTABLOT"},
                         .campos = {{"NRPROCJUD", ftString, 20}}});
}

void CriarProcessosDoPeriodo(TnDMConvBase& conv) {
  CriarDetalheDoRetorno(conv, kRetorno5003,
                        {.tabela = "ESOCIALRET5003IDEPROCFGTSAP",
                         .chaveEstrangeira = "FKESOCIALRET5003IDEPROCFGTSAP",
                         .niveis = {"SEQESTABLOT", "SEQINFOTRABFGTS", "SEQBASEPERAPUR", "SEQDETRUBRSUSPBASEPERAPUR"},
                         .campos = {{"NRPROC", ftString, 20}}});
}

void CriarCamposDoTrabalhador(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo CATEGORIG na Tabela ESOCIALRET5003INFOTRABFGTS...");
  conv.CriarCampo("ESOCIALRET5003INFOTRABFGTS", {"CATEGORIG", ftSmallint}, Posicao{13});
  conv.IncProgresso("Criando Campo REMUMSUC na Tabela ESOCIALRET5003INFOTRABFGTS...");
  conv.CriarCampo("ESOCIALRET5003INFOTRABFGTS", {"REMUMSUC", ftFixedChar, 1}, Posicao{15});
  conv.IncProgresso("Criando Campo TPREGTRAB na Tabela ESOCIALRET5003INFOTRABFGTS...");
  conv.CriarCampo("ESOCIALRET5003INFOTRABFGTS", {"TPREGTRAB", ftSmallint}, Posicao{14});
}

void CriarCamposDoFgtsDaEmpresa(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo INDAPURACAO da Tabela ESOCIALEVENTORETORNO5013...");
  conv.CriarCampo("ESOCIALEVENTORETORNO5013", {"INDAPURACAO", ftSmallint}, Posicao{5});

  conv.Reconectar();
  conv.IncProgresso("Criando Campo INDINCID da Tabela ESOCIALRET5013BASEPERAPUR...");
  conv.CriarCampo("ESOCIALRET5013BASEPERAPUR", {"INDINCID", ftSmallint}, Posicao{6});
  conv.IncProgresso("Criando Campo VRFGTS da Tabela ESOCIALRET5013BASEPERAPUR...");
  conv.CriarCampo("ESOCIALRET5013BASEPERAPUR", {"VRFGTS", ftFMTBcd, 14, 2}, Posicao{7});

  conv.Reconectar();
  conv.IncProgresso("Criando Campo INDINCIDE da Tabela ESOCIALRET5013BASEPERANTE...");
  conv.CriarCampo("ESOCIALRET5013BASEPERANTE", {"INDINCIDE", ftSmallint}, Posicao{6});
  conv.IncProgresso("Criando Campo VRFGTSE da Tabela ESOCIALRET5013BASEPERANTE...");
  conv.CriarCampo("ESOCIALRET5013BASEPERANTE", {"VRFGTSE", ftFMTBcd, 14, 2}, Posicao{7});
}

void CriarProcessosDePeriodosAnteriores(TnDMConvBase& conv) {
  CriarDetalheDoRetorno(conv, kRetorno5003,
                        {.tabela = "ESOCIALRET5003IDEPROCFGTS",
                         .chaveEstrangeira = "FKESOCIALRET5003IDEPROCFGTS",
                         .niveis = {"SEQESTABLOT", "SEQINFOTRABFGTS", "SEQINFOBASEPERANTE", "SEQBASEPERANTE",
                                    "SEQDETRUBRSUSPBASEPERANTE"},
                         .campos = {{"NRPROC", ftString, 20}}});
}

void CriarCamposDoPeriodo(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo INDAPURACAO da Tabela ESOCIALEVENTORETORNO5003...");
  conv.CriarCampo("ESOCIALEVENTORETORNO5003", {"INDAPURACAO", ftSmallint}, Posicao{5});

  conv.Reconectar();
  conv.IncProgresso("Criando Campo INDINCID da Tabela ESOCIALRET5003BASEPERAPUR...");
  conv.CriarCampo("ESOCIALRET5003BASEPERAPUR", {"INDINCID", ftInteger}, Posicao{8});
  conv.IncProgresso("Criando Campo DPSFGTS da Tabela ESOCIALRET5003BASEPERAPUR...");
  conv.CriarCampo("ESOCIALRET5003BASEPERAPUR", {"DPSFGTS", ftFMTBcd, 14, 2}, Posicao{9});
}

void CriarRubricasSuspensas(TnDMConvBase& conv) {
  const std::vector<Campo> rubrica = {
      {"CODRUBR", ftString, 30}, {"IDETABRUBR", ftString, 8}, {"VRRUBR", ftFMTBcd, 14, 2}};

  CriarDetalheDoRetorno(conv, kRetorno5003,
                        {.tabela = "ESOCIALRET5003DETRUBRSUSPAP",
                         .chaveEstrangeira = "FKDETRUBRSUSPAPESOCIALRET5003",
                         .niveis = {"SEQESTABLOT", "SEQINFOTRABFGTS", "SEQBASEPERAPUR"},
                         .campos = rubrica});
  CriarDetalheDoRetorno(conv, kRetorno5003,
                        {.tabela = "ESOCIALRET5003DETRUBRSUSPAE",
                         .chaveEstrangeira = "FKDETRUBRSUSPAEESOCIALRET5003",
                         .niveis = {"SEQESTABLOT", "SEQINFOTRABFGTS", "SEQINFOBASEPERANTE", "SEQBASEPERANTE"},
                         .campos = rubrica});
}

void CriarCamposDePeriodosAnteriores(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo INDINCIDE na Tabela ESOCIALRET5003BASEPERANTE...");
  conv.CriarCampo("ESOCIALRET5003BASEPERANTE", {"INDINCIDE", ftInteger}, Posicao{9});
  conv.IncProgresso("Criando Campo DPSFGTSE na Tabela ESOCIALRET5003BASEPERANTE...");
  conv.CriarCampo("ESOCIALRET5003BASEPERANTE", {"DPSFGTSE", ftFMTBcd, 14, 2}, Posicao{10});
}

}  // namespace

void ConverterESocial(TnDMConvBase& conv) {
  CriarAvosDoDecimoTerceiro(conv);
  CriarSucessaoDeVinculo(conv);
  CriarProcessosDaContribuicaoSocial(conv);
  CriarProcessosDoPeriodo(conv);
  CriarCamposDoTrabalhador(conv);
  SubordinarRetorno5013AoEstabelecimento(conv);
  CriarCamposDoFgtsDaEmpresa(conv);
  CriarProcessosDePeriodosAnteriores(conv);
  CriarCamposDoPeriodo(conv);
  CriarRubricasSuspensas(conv);
  CriarCamposDePeriodosAnteriores(conv);
}

}  // namespace hublo
