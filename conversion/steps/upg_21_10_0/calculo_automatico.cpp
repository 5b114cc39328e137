#include "framework/tipo_guia.h"
#include "grupos.h"

namespace hublo {
namespace {

struct Relatorio {
  std::string_view tabela;
  /// Of the first of the two new fields.
  int posicao;
  std::string_view prefixoDosCampos = "P";
};

constexpr Relatorio kRelatorios[] = {
    {"CFGCALCAUTORRCALCULO", 38},      {"CFGCALCAUTORRGERCONTABEIS", 9},  {"CFGCALCAUTORRGPS", 13},
    {"CFGCALCAUTORRGUIASFEDERAIS", 8}, {"CFGCALCAUTORRHOLERITE", 24, ""}, {"CFGCALCAUTORRSEFIP", 8},
    {"CFGCALCAUTORRSINDICAL", 8},
};

void CriarCamposEnvioEDoc(TnDMConvBase& conv, const Relatorio& relatorio) {
  const auto criar = [&](std::string_view sufixo, TFieldType tipo, int tamanho, Posicao posicao) {
    const std::string campo = Format("%s%s", relatorio.prefixoDosCampos, sufixo);
    conv.IncProgresso(Format("Criando Campo %s na Tabela %s...", campo, relatorio.tabela));
    conv.CriarCampo(relatorio.tabela, {campo, tipo, tamanho}, posicao);
  };

  conv.Reconectar();
  criar("ENVIOAUTOEDOC", ftFixedChar, 1, Posicao{relatorio.posicao});
  criar("TIPOENVIOEDOC", ftString, 50, Posicao{relatorio.posicao + 1});
}

std::string MontarCaseTipoGuia() {
  std::string casos;
  for (const auto& guia : TnTipoGuiaEnum::Membros()) {
    if (guia.membro == TnTipoGuia::Nenhuma) continue;
    casos += Sql(" WHEN {UCASE(GUIA)} = {UCASE(%s)} THEN %s", guia.texto, guia.codigo);
  }
  return Format(" CASE%s ELSE %s END", casos, TnTipoGuiaEnum::ValorParaSQL(TnTipoGuia::Nenhuma, tiValor));
}

void CriarCampoTipoGuia(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo TIPOGUIA na Tabela CALCAUTOARQEDOC...");
  conv.CriarCampo("CALCAUTOARQEDOC", {"TIPOGUIA", ftSmallint, NotNull}, Posicao{17},
                  Format("UPDATE CALCAUTOARQEDOC    SET TIPOGUIA = %s WHERE TIPOGUIA IS NULL", MontarCaseTipoGuia()));
  conv.IncProgresso("Excluindo Campo GUIA na Tabela CALCAUTOARQEDOC...");
  conv.DeletarCampo("CALCAUTOARQEDOC", "GUIA");
}

void RecriarChaveCalcAutoArqEDoc(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo PK da Tabela CALCAUTOARQEDOC...");
  conv.DeletarPRIMARYKEY("CALCAUTOARQEDOC");
  conv.IncProgresso("Aumentando Tamanho do Campo NOMERELATORIO na Tabela CALCAUTOARQEDOC...");
  conv.MudarTipoCampo("CALCAUTOARQEDOC", "NOMERELATORIO", ftString, 50);
  conv.IncProgresso("Mudando Posição do Campo NOMERELATORIO na Tabela CALCAUTOARQEDOC...");
  conv.MudarPosicaoCampo("CALCAUTOARQEDOC", "NOMERELATORIO", Posicao{17});
  conv.IncProgresso("Criando PK na Tabela CALCAUTOARQEDOC...");
  conv.CriarPRIMARYKEY("CALCAUTOARQEDOC",
                       "CODIGOCONFIG, CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ETAPA, NOMERELATORIO");
}

}  // namespace

void ConverterCalculoAutomatico(TnDMConvBase& conv) {
  for (const Relatorio& relatorio : kRelatorios) CriarCamposEnvioEDoc(conv, relatorio);
  CriarCampoTipoGuia(conv);
  RecriarChaveCalcAutoArqEDoc(conv);
}

}  // namespace hublo
