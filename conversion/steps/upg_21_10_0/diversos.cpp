#include <utility>
#include "framework/merge_upsert.h"
#include "grupos.h"

namespace hublo {
namespace {

void RemoverCampoFormaGeracaoPlanoConta(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo campo FORMAGERACAOPLANOCONTA da Tabela OPCAOSPEDCTBDET...");
  conv.DeletarCampo("OPCAOSPEDCTBDET", "FORMAGERACAOPLANOCONTA");
}

void RecriarChavePessoaProdutorRural(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Deletando PK da tabela PESSOAPRODUTORRURAL...");
  conv.DeletarPRIMARYKEY("PESSOAPRODUTORRURAL");
  conv.IncProgresso("Criando PK da tabela PESSOAPRODUTORRURAL...");
  conv.CriarPRIMARYKEY("PESSOAPRODUTORRURAL", "CODIGOPESSOA, CODIGOPESSOAJURIDICA");
}

constexpr std::string_view kHistoricoDoSocio = "CODIGOEMPRESA, CODIGOSOCIO, DATAHISTORICO";

void CriarEmpresaHistoricoSoc(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela EMPRESAHISTORICOSOC...");
  CriarTabela(conv, "EMPRESAHISTORICOSOC",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOSOCIO", ftSmallint, NotNull},
               {"DATAHISTORICO", ftDate, NotNull}},
              kHistoricoDoSocio);
  conv.IncProgresso("Criando chave estrangeira FKEMPRESAHISTORICOSOC na Tabela EMPRESAHISTORICOSOC...");
  conv.CriarCONSTRAINTS("EMPRESAHISTORICOSOC", "FKEMPRESAHISTORICOSOC", "CODIGOEMPRESA", "EMPRESA");
  conv.IncProgresso("Criando chave estrangeira FKEMPRESAHISTORICOSOCSOCIO na Tabela EMPRESAHISTORICOSOC...");
  conv.CriarCONSTRAINTS("EMPRESAHISTORICOSOC", "FKEMPRESAHISTORICOSOCSOCIO", "CODIGOEMPRESA, CODIGOSOCIO", "SOCIO");
}

// Rows that are already there are left out, not tolerated: one duplicate would undo the whole copy, and the source is
// dropped next.
void CopiarEstabHistoricoSoc(TnDMConvBase& conv) {
  conv.Reconectar();
  if (!conv.TabelaCampoExiste("ESTABHISTORICOSOC")) return;
  const TMergeUpsert copia{
      .tabela = "EMPRESAHISTORICOSOC",
      .alias = "E",
      .campos = kHistoricoDoSocio,
      .select = "select CODIGOEMPRESA, CODIGOSOCIO, DATAHISTORICO from ESTABHISTORICOSOC",
      .aliasDoSelect = "H",
      .condicao =
          "E.CODIGOEMPRESA = H.CODIGOEMPRESA AND E.CODIGOSOCIO = H.CODIGOSOCIO AND E.DATAHISTORICO = H.DATAHISTORICO",
      .valores = kHistoricoDoSocio};
  conv.IncProgresso("Inserindo dados na tabela EMPRESAHISTORICOSOC!.");
  ExecutarEmTransacao(conv, copia.toSQL());
}

void DeletarEstabHistoricoSoc(TnDMConvBase& conv) {
  conv.Reconectar();
  if (!conv.TabelaCampoExiste("ESTABHISTORICOSOC")) return;
  conv.IncProgresso("Deletando chave estrangeira FKESTABHISTORICOSOCSOCIO na tabela ESTABHISTORICOSOC!.");
  conv.DeletarCONSTRAINTS("ESTABHISTORICOSOC", "FKESTABHISTORICOSOCSOCIO");
  conv.IncProgresso("Deletando a tabela ESTABHISTORICOSOC!.");
  conv.DeletarTabela("ESTABHISTORICOSOC");
}

void CriarCamposStatusIntegracaoKov(TnDMConvBase& conv) {
  constexpr std::pair<std::string_view, Posicao> kDebitos[] = {
      {"DEBITOFEDERAL", {35}}, {"DEBITOESTADUAL", {23}}, {"DEBITOMUNICIPAL", {25}}};

  conv.Reconectar();
  for (const auto& [tabela, posicao] : kDebitos) {
    conv.IncProgresso(Format("Criando o campo STATUSINTEGRACAOKOV na tabela %s...", tabela));
    conv.CriarCampo(tabela, {"STATUSINTEGRACAOKOV", ftSmallint}, posicao,
                    SqlPreencher(tabela, "STATUSINTEGRACAOKOV", 0));
  }
}

void CriarTabelasAvisoNPS(TnDMConvBase& conv) {
  constexpr Campo kAviso[] = {{"TIPOKTZAVISO", ftFixedChar, 1, NotNull}, {"NUMEROKTZAVISO", ftInteger, NotNull}};
  constexpr std::string_view kChaveDoAviso = "TIPOKTZAVISO, NUMEROKTZAVISO";
  const auto ligar = [&](std::string_view tabela, std::string_view nome, std::string_view campos,
                         std::string_view pai) {
    conv.IncProgresso(Format("Criando FK %s...", nome));
    conv.CriarCONSTRAINTS(tabela, nome, campos, pai, MesmosCampos, Cascade, Cascade);
  };

  conv.Reconectar();
  conv.IncProgresso("Criando tabela KTZAVISONPS...");
  CriarTabela(conv, "KTZAVISONPS",
              Campos(kAviso, {{"TOKENINICIAL", ftString, 150, NotNull},
                              {"TITULO", ftString, 150, NotNull},
                              {"DATAINICIAL", ftDate, NotNull},
                              {"DATAFINAL", ftDate, NotNull}}),
              kChaveDoAviso);
  conv.IncProgresso("Criando tabela KTZAVISONPSUSUARIO...");
  CriarTabela(conv, "KTZAVISONPSUSUARIO",
              Campos(kAviso, {{"CODIGOUSUARIO", ftSmallint, NotNull}, {"URLFORMULARIO", ftString, 200, NotNull}}),
              "TIPOKTZAVISO, NUMEROKTZAVISO, CODIGOUSUARIO");
  ligar("KTZAVISONPS", "FKKTZAVISONPSKTZAVISO", kChaveDoAviso, "KTZAVISO");
  ligar("KTZAVISONPSUSUARIO", "FKKTZAVISONPSUSUARIOKTZAVISON", kChaveDoAviso, "KTZAVISONPS");
  ligar("KTZAVISONPSUSUARIO", "FKKTZAVISONPSUSUARIOUSUARIO", "CODIGOUSUARIO", "USUARIO");
}

}  // namespace

void ConverterDiversos(TnDMConvBase& conv) {
  RemoverCampoFormaGeracaoPlanoConta(conv);
  RecriarChavePessoaProdutorRural(conv);
  CriarEmpresaHistoricoSoc(conv);
  CopiarEstabHistoricoSoc(conv);
  DeletarEstabHistoricoSoc(conv);
  CriarCamposStatusIntegracaoKov(conv);
  CriarTabelasAvisoNPS(conv);
}

}  // namespace hublo
