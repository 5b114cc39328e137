#include "conversion/shared/chaves_estrangeiras.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kCriandoChave = "Criando FK %s na Tabela %s...";
constexpr std::string_view kDeletandoChave = "Deletando FK %s da Tabela %s...";

void CriarLayouts(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela LAYOUTCUSTOINDFOLHA...");
  CriarTabela(conv, "LAYOUTCUSTOINDFOLHA",
              {{"CODIGOLAYOUTCUSTOINDFOLHA", ftSmallint, NotNull}, {"DESCRICAO", ftString, 100, NotNull}},
              "CODIGOLAYOUTCUSTOINDFOLHA");
}

void CriarGruposDeTipoDeContrato(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela GRUPOTIPOCONTRATO...");
  CriarTabela(conv, "GRUPOTIPOCONTRATO",
              {{"CODIGOGRUPOTIPOCONTR", ftSmallint, NotNull}, {"DESCRICAO", ftString, 60, NotNull}},
              "CODIGOGRUPOTIPOCONTR");

  conv.Reconectar();
  conv.IncProgresso("Criando tabela GRUPOTIPOCONTRATODET...");
  CriarTabela(conv, "GRUPOTIPOCONTRATODET",
              {{"CODIGOGRUPOTIPOCONTR", ftSmallint, NotNull}, {"CODIGOTIPOCONTR", ftSmallint, NotNull}},
              "CODIGOGRUPOTIPOCONTR, CODIGOTIPOCONTR");
  CriarChavesEstrangeiras(
      conv, "GRUPOTIPOCONTRATODET", kCriandoChave,
      {{"FKGRUPOTIPOCONTRATODETGRUPO", "CODIGOGRUPOTIPOCONTR", "GRUPOTIPOCONTRATO", MesmosCampos, Cascade, Restrict},
       {"FKGRUPOTIPOCONTRATODETTIPO", "CODIGOTIPOCONTR", "TIPOCONTRATO", MesmosCampos, Cascade, Restrict}});
}

void CriarEquipamentosDeProtecao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela CADASTROEPI...");
  CriarTabela(conv, "CADASTROEPI",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOEPI", ftSmallint, NotNull},
               {"CERTIFICADOAPROVEPI", ftString, 255},
               {"DATAVALCERTAPROV", ftDate},
               {"DESCRICAOEPI", ftString, 999, NotNull},
               {"OBSEPI", ftString, 1024}},
              "CODIGOEMPRESA, CODIGOEPI");
}

void CriarNiveisDosGrupos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela GRUPOTIPOCONTRATONIVEL...");
  CriarTabela(conv, "GRUPOTIPOCONTRATONIVEL",
              {{"CODIGOGRUPOTIPOCONTRATONIVEL", ftSmallint, NotNull},
               {"CODIGOGRUPOTIPOCONTR", ftSmallint, NotNull},
               {"ORDENACAO", ftSmallint, NotNull}},
              "CODIGOGRUPOTIPOCONTRATONIVEL");
  CriarChavesEstrangeiras(conv, "GRUPOTIPOCONTRATONIVEL", kCriandoChave,
                          {{"FKGRUPOTIPOCONTRATONIVELGRUPO", "CODIGOGRUPOTIPOCONTR", "GRUPOTIPOCONTRATO", MesmosCampos,
                            Cascade, Restrict}});
}

void CriarLinhasDosLayouts(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela CFGLAYOUTCUSTOIND...");
  CriarTabela(conv, "CFGLAYOUTCUSTOIND",
              {{"CODIGOCFGLAYOUTCUSTOIND", ftSmallint, NotNull},
               {"CODIGOLAYOUTCUSTOINDFOLHA", ftSmallint, NotNull},
               {"DESCRICAOLAYOUT", ftString, 100, NotNull},
               {"CLASSIFNIVEL", ftString, 30, NotNull},
               {"TIPOIMPRESSAO", ftSmallint, NotNull},
               {"FORMULA", ftSmallint},
               {"NATUREZA", ftSmallint, NotNull},
               {"TIPORETORNO", ftSmallint, NotNull},
               {"IMPRIMIR", ftSmallint, NotNull},
               {"IMPRIMIRDETALHE", ftSmallint, NotNull}},
              "CODIGOCFGLAYOUTCUSTOIND, CODIGOLAYOUTCUSTOINDFOLHA");
  CriarChavesEstrangeiras(conv, "CFGLAYOUTCUSTOIND", kCriandoChave,
                          {{"FKCFGLAYOUTCUSTOINDLAYOUT", "CODIGOLAYOUTCUSTOINDFOLHA", "LAYOUTCUSTOINDFOLHA",
                            MesmosCampos, Cascade, Restrict}});

  conv.Reconectar();
  conv.IncProgresso("Criando tabela CFGLAYOUTCUSTOINDDET...");
  CriarTabela(conv, "CFGLAYOUTCUSTOINDDET",
              {{"CODIGOCFGLAYOUTCUSTOIND", ftSmallint, NotNull},
               {"CODIGOLAYOUTCUSTOINDFOLHA", ftSmallint, NotNull},
               {"SEQ", ftSmallint, NotNull},
               {"TIPO", ftSmallint, NotNull},
               {"CODIGOCFGLAYOUTCUSTOINDMASTER", ftSmallint},
               {"CODIGOEVENTO", ftSmallint},
               {"CODIGOSERVICO", ftInteger},
               {"TIPOPREVIDSOCIAL", ftSmallint},
               {"DESCRICAOCOMPL", ftString, 100},
               {"TIPOACAO", ftSmallint, NotNull}},
              "CODIGOCFGLAYOUTCUSTOIND, CODIGOLAYOUTCUSTOINDFOLHA, SEQ");
  CriarChavesEstrangeiras(
      conv, "CFGLAYOUTCUSTOINDDET", kCriandoChave,
      {{"FKCFGLAYOUTCUSTOINDDETCFG", "CODIGOCFGLAYOUTCUSTOIND, CODIGOLAYOUTCUSTOINDFOLHA", "CFGLAYOUTCUSTOIND",
        MesmosCampos, Cascade, Restrict},
       {"FKCFGLAYOUTCUSTOINDDETEVENTO", "CODIGOEVENTO", "EVENTO", MesmosCampos, Cascade, Restrict},
       {"FKCFGLAYOUTCUSTOINDDETSERV", "CODIGOSERVICO", "SERVICOTERC", MesmosCampos, Cascade, Restrict}});
}

// The levels were given up within this release: a line names its group directly. Most of what is removed here exists
// only in databases that had the tables ahead of it.
void TrocarNivelPeloGrupo(TnDMConvBase& conv) {
  conv.Reconectar();
  RemoverChavesEstrangeiras(conv, "CFGLAYOUTCUSTOIND", kDeletandoChave, {"FKCFGLAYOUTCUSTOINDTIPOCONTR"});
  RemoverChavesEstrangeiras(conv, "GRUPOTIPOCONTRATONIVEL", kDeletandoChave, {"FKGRUPOTIPOCONTRATONIVELGRUPO"});
  conv.IncProgresso("Deletando o Campo CODIGOGRUPOTIPOCONTRATONIVEL da Tabela CFGLAYOUTCUSTOIND...");
  conv.DeletarCampo("CFGLAYOUTCUSTOIND", "CODIGOGRUPOTIPOCONTRATONIVEL");
  conv.IncProgresso("Deletando a Tabela GRUPOTIPOCONTRATONIVEL...");
  conv.DeletarTabela("GRUPOTIPOCONTRATONIVEL");

  RemoverChavesEstrangeiras(conv, "CFGLAYOUTCUSTOINDDET", kDeletandoChave, {"FKCFGLAYOUTCUSTOINDDETMASTER"});
  conv.IncProgresso("Deletando o Campo CODIGOLAYOUTCUSTOINDFOLHAMASTER na Tabela CFGLAYOUTCUSTOINDDET...");
  conv.DeletarCampo("CFGLAYOUTCUSTOINDDET", "CODIGOLAYOUTCUSTOINDFOLHAMASTER");

  conv.IncProgresso("Criando o Campo CODIGOGRUPOTIPOCONTR na Tabela CFGLAYOUTCUSTOIND...");
  conv.CriarCampo("CFGLAYOUTCUSTOIND", {"CODIGOGRUPOTIPOCONTR", ftSmallint}, Posicao{12});
  CriarChavesEstrangeiras(
      conv, "CFGLAYOUTCUSTOIND", "Criando a FK %s na Tabela %s...",
      {{"FKCFGLAYOUTCUSINDTIPOCONTR", "CODIGOGRUPOTIPOCONTR", "GRUPOTIPOCONTRATO", MesmosCampos, Cascade, Restrict}});
}

}  // namespace

void ConverterIndicadoresDeCusto(TnDMConvBase& conv) {
  CriarLayouts(conv);
  CriarGruposDeTipoDeContrato(conv);
  CriarEquipamentosDeProtecao(conv);
  CriarNiveisDosGrupos(conv);
  CriarLinhasDosLayouts(conv);
  TrocarNivelPeloGrupo(conv);
}

}  // namespace hublo
