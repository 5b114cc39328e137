#include "conversion/shared/causas_de_demissao.h"
#include "conversion/shared/novos_campos.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarCampoHouveAfastamento(TnDMConvBase& conv) {
  AdicionarCampos(conv, "FUNCCATSST", "Criando campo HOUVEAFAST tabela FUNCCATSST...",
                  {{{"HOUVEAFAST", ftFixedChar, 1, NotNull}, Posicao{45}, "0"}});
}

void CriarControleDeAcessoDaApi(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela CONTROLEACESSOAPIKOV...");
  CriarTabela(conv, "CONTROLEACESSOAPIKOV",
              {{"DADOSESCRITORIOSOLICITACAOID", ftInteger, NotNull},
               {"INSCFEDERALCLIENTE", ftString, 18, NotNull},
               {"INSCFEDERALESCRITORIO", ftString, 18, NotNull},
               {"GRUPOLAYOUT", ftSmallint, NotNull},
               {"SITUACAO", ftSmallint, NotNull}},
              "DADOSESCRITORIOSOLICITACAOID");
}

void RenomearPrevidenciaComplementar(TnDMConvBase& conv) {
  constexpr std::string_view kDescricoes[] = {"Previdência complementar - Salário mensal",
                                              "Previdência complementar - 13º salário",
                                              "Previdência complementar - Férias"};

  conv.Reconectar();
  conv.IncProgresso("Atualizando registros na tabela ESOCIALINCIRRF...");
  EmTransacao(conv, [&] {
    // The three stand in the table twice, each time under consecutive codes.
    for (int codigo : {46, 9046}) {
      for (const std::string_view descricao : kDescricoes) {
        conv.ExecutarSQL(Sql("UPDATE ESOCIALINCIRRF SET DESCRICAO = %s WHERE CODIGOINCIRRF = %s", descricao, codigo++),
                         {neKeyViolation});
      }
    }
  });
}

void InserirAgrupamentoContratual(TnDMConvBase& conv) {
  constexpr int kMotivo = 44;

  conv.Reconectar();
  conv.IncProgresso("Inserindo registro na tabela ESOCIALMOTIVODESLIG e CAUSADEMISSAO...");
  EmTransacao(conv, [&] {
    Inserir(conv, "ESOCIALMOTIVODESLIG",
            {{"CODIGOMOTIVODESLIG", kMotivo},
             {"DATAINICIO", 2014y / 1 / 1},
             {"DATATERMINO", Null},
             {"DESCRICAOMOTIVODESLIG", "Agrupamento contratual"}});
    if (MotivoTemCausa(kMotivo)) return;
    CopiarCausa(conv, {.origem = 103, .descricao = "Agrupamento Contratual", .motivo = kMotivo},
                {{"TIPOAFASTSEFIP", "L"},
                 {"TIPOAFASTRAIS", "12"},
                 {"TIPOAFASTCAGED", "45"},
                 {"CAUSAAFASTHOMOLOGNET", "000"},
                 {"TIPOCONTRHOMOLOGNET", 1}});
  });
}

void TornarDescricaoDoEpiFacultativa(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando obrigatoriedade do campo DESCRICAOEPI na tabela CADASTROEPI ...");
  conv.MudarNotNullCampo("CADASTROEPI", "DESCRICAOEPI", Nullable);
}

struct Ligacao {
  std::string_view tabela;
  std::string_view nome;
  std::string_view campos;
  std::string_view tabelaPai;
};

constexpr Ligacao kLigacoesDosPlanosDeSaude[] = {
    {"OPERADORATIPOPLANOSAUDE", "FKOPERADORATIPOPLANOSAUDEEMPOP", "CODIGOEMPRESA, CODIGOOUTEMPEMP",
     "EMPOPERADORAPLANOSAUDE"},
    {"OPERTPPLANOSAUDEHIST", "FKOPERTPPLANOSAUDEHISTOPER", "CODIGOEMPRESA, CODIGOOUTEMPEMP, CODIGOTIPOPLANOSAUDE",
     "OPERADORATIPOPLANOSAUDE"},
    {"OPERTPPLANOSAUDEDET", "FKOPERTPPLANOSAUDEDETHIST", "CODIGOEMPRESA, CODIGOOUTEMPEMP, CODIGOTIPOPLANOSAUDE, COMPET",
     "OPERTPPLANOSAUDEHIST"},
};

void PorPlanosDeSaudeEmCascata(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso(
      "Deletando chaves das tabelas OPERADORATIPOPLANOSAUDE, OPERTPPLANOSAUDEHIST e OPERTPPLANOSAUDEDET...");
  for (const Ligacao& ligacao : kLigacoesDosPlanosDeSaude) conv.DeletarCONSTRAINTS(ligacao.tabela, ligacao.nome);
  conv.Reconectar();
  conv.IncProgresso(
      "Recriando chaves das tabelas OPERADORATIPOPLANOSAUDE, OPERTPPLANOSAUDEHIST e OPERTPPLANOSAUDEDET...");
  for (const auto& [tabela, nome, campos, tabelaPai] : kLigacoesDosPlanosDeSaude)
    conv.CriarCONSTRAINTS(tabela, nome, campos, tabelaPai, MesmosCampos, Cascade);
}

void RenomearSuazilandia(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando Nome Pais na tabela PAIS...");
  ExecutarEmTransacao(
      conv, Sql("UPDATE PAIS SET NOMEPAIS=%s WHERE CODIGOPAISESOCIAL= %s", "eSwatini (Essuatíni, Suazilândia)", 754),
      {neKeyViolation});
}

void RenomearEmpresaDaConfiguracaoDeGuias(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando nome do campo CODIGOEMPRESA na tabela CFGAUTOMGUIAS...");
  conv.MudarNomeCampo("CFGAUTOMGUIAS", "CODIGOEMPRESA", "CODIGOEMPRESACFG");
}

void PorServicosPagosEmCascata(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Deletando FKOUTRAEMPPGTO na tabela OUTRAEMPPGTOSERVICO...");
  conv.DeletarCONSTRAINTS("OUTRAEMPPGTOSERVICO", "FKOUTRAEMPPGTO");
  conv.IncProgresso("Criando FKOUTRAEMPPGTO na tabela OUTRAEMPPGTOSERVICO...");
  conv.CriarCONSTRAINTS("OUTRAEMPPGTOSERVICO", "FKOUTRAEMPPGTO", "CODIGOEMPRESA, CODIGOOUTEMP, COMPET, SEQ",
                        "OUTRAEMPPGTO", MesmosCampos, Cascade);
}

}  // namespace

void ConverterFolha(TnDMConvBase& conv) {
  CriarCampoHouveAfastamento(conv);
  CriarControleDeAcessoDaApi(conv);
  RenomearPrevidenciaComplementar(conv);
  InserirAgrupamentoContratual(conv);
  TornarDescricaoDoEpiFacultativa(conv);
  PorPlanosDeSaudeEmCascata(conv);
  RenomearSuazilandia(conv);
  RenomearEmpresaDaConfiguracaoDeGuias(conv);
  PorServicosPagosEmCascata(conv);
}

}  // namespace hublo
