#include "conversion/shared/layout_contabilizacao.h"
#include "grupos.h"

namespace hublo {
namespace {

struct ColunaExportada {
  std::string_view titulo;
  std::string_view conteudo;
  std::string_view conteudoGerencial;
};

constexpr ColunaExportada kColunas[] = {
    // title, content, content in the cost-centre form
    {"EMPRESA", "[CodigoEmpresa;1;4;~;0;0;;]", "[CodigoEmpresa;1;4;~;0;0;;]"},
    {"NOMERAZAO", "[RazaoSocialEmp;2;50;~;0;0;;]", "[RazaoSocialEmp;2;50;~;0;0;;]"},
    {"ORIGEM", "[OrigemLancamento;2;50;~;0;0;;]", "[OrigemLancamento;2;50;~;0;0;;]"},
    {"COLABORADOR", "[CodigoFuncionario;1;6;~;0;0;;]", "[CodigoFuncionario;1;6;~;0;0;;]"},
    {"NOME", "[NomeFuncionario;2;30; ;0;0;;]", "[NomeFuncionario;2;30; ;0;0;;]"},
    {"TERCEIRO", "[CodigoTerceiro;1;6;~;0;0;;]", "[CodigoTerceiro;1;6;~;0;0;;]"},
    {"NOME", "[NomeTerceiro;2;30; ;0;0;;]", "[NomeTerceiro;2;30; ;0;0;;]"},
    {"CODIGO OUTRA EMPRESA", "[CodigoOutraEmpLcto;1;6;~;0;0;;]", "[CodigoOutraEmpLcto;1;6;~;0;0;;]"},
    {"RAZAO SOCIAL", "[RazaoSocialOutraEmpLcto;2;30; ;0;0;;]", "[RazaoSocialOutraEmpLcto;2;30; ;0;0;;]"},
    {"LOCAL CONTÁBIL", "[CodigoLocalCtb;1;2;~;0;0;0;]", "[CodigoLocalCtb;1;2;~;0;0;0;]"},
    {"EVENTO", "[CodigoEvento;1;6; ;0;0;;]", "[CodigoEvento;1;6; ;0;0;;]"},
    {"DESCRIÇÃO", "[DescricaoEvento;2;30; ;0;0;;]", "[DescricaoEvento;2;30; ;0;0;;]"},
    {"TIPO EVENTO", "[TipoEvento;2;20;~;0;0;;]", "[TipoEvento;2;20;~;0;0;;]"},
    {"OUTRA EMPRESA", "[CodigoOutEmp;1;6;~;1;0;;]", "[CodigoOutEmp;1;6;~;1;0;;]"},
    {"VALOR EVENTO", "", ""},
    {"TAB CTB", "[TabelaContabil;1;10; ;0;0;;]", "[TabelaContabil;1;10; ;0;0;;]"},
    {"TIPO TAB DÉBITO", "[TabelaCtbDebito;2;20;~;1;0;;]", "[TabelaCtbDebito;2;20;~;1;0;;]"},
    {"CONTA DÉBITO", "[ContaDebito;1;10; ;0;0;;]", "[ContaDebito;1;10; ;0;0;;]"},
    {"DESCRIÇÃO DÉBITO", "[DescricaoContaDebito;2;20;~;0;0;;]", "[DescricaoContaDebito;2;20;~;0;0;;]"},
    {"VALOR. DÉBITO", "[ValorLctoDebito;5;10;2;,;~;0;0;;]", ""},
    {"TIPO TAB CRÉDITO", "[TabelaCtbCredito;2;20;~;1;0;;]", "[TabelaCtbCredito;2;20;~;1;0;;]"},
    {"CONTA CRÉDITO", "[ContaCredito;1;10; ;0;0;;]", "[ContaCredito;1;10; ;0;0;;]"},
    {"DESCRIÇÃO CRÉDITO", "[DescricaoContaCredito;2;20;~;0;0;;]", "[DescricaoContaCredito;2;20;~;0;0;;]"},
    {"VALOR CRÉDITO", "[ValorLctoCredito;5;10;2;,;~;0;0;;]", ""},
    {"DIFERENÇA D/C", "0,00", ""},
    {"CENTRO CUSTO", "", "[CodigoCentroCusto;1;10;~;1;0;;]"},
    {"VALOR CC DÉBITO", "", "[ValorLctoCCDebito;5;10;2;,;~;1;0;;]"},
    {"VALOR CC CRÉDITO", "", "[ValorLctoCCCredito;5;10;2;,;~;1;0;;]"},
    {"HIST DÉBITO", "[CodigoHistDebito;1;4;~;1;0;~;]", "[CodigoHistDebito;1;4;~;1;0;~;]"},
    {"DESCRIÇÃO HISTÓRICO DÉBITO", "[DescrHistDebito;2;50;~;0;0;~;]", "[DescrHistDebito;2;50;~;0;0;~;]"},
    {"HIST CRÉDITO", "[CodigoHistCredito;1;4;~;1;0;~;]", "[CodigoHistCredito;1;4;~;1;0;~;]"},
    {"DESCRIÇÃO HISTÓRICO CRÉDITO", "[DescrHistCredito;2;50;~;0;0;~;]", "[DescrHistCredito;2;50;~;0;0;~;]"},
    {"INFO ADIC.", "", ""},
};

std::string Juntar(std::string_view ColunaExportada::*parte) {
  std::string texto;
  for (const ColunaExportada& coluna : kColunas) texto += Format("|%s", coluna.*parte);
  return texto.substr(1);
}

// The layout is ours, so one that was edited is replaced too.
void SubstituirLayoutDeContabilizacao(TnDMConvBase& conv) {
  GravarLayoutContabilizacaoMenosUm(conv,
                                    {Juntar(&ColunaExportada::titulo), Juntar(&ColunaExportada::conteudo),
                                     Juntar(&ColunaExportada::conteudoGerencial)},
                                    LayoutExistente::Substituir);
}

void CriarTabelaPortabilidade(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela ESOCIALPORTABILIDADE...");
  CriarTabela(conv, "ESOCIALPORTABILIDADE",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CPF", ftString, 14, NotNull},
               {"DATAADM", ftDate, NotNull},
               {"NOME", ftString, 70},
               {"CATEGESOCIAL", ftSmallint},
               {"MATRICULAESOCIAL", ftString, 30},
               {"VERSAOLEIAUTEESOCIAL", ftSmallint, NotNull},
               {"RECIBO", ftString, 36}},
              "CODIGOEMPRESA, CPF, DATAADM");

  conv.Reconectar();
  conv.IncProgresso("Criando FK FKESOCIALPORTABILIDADEEMPRESA...");
  conv.CriarCONSTRAINTS("ESOCIALPORTABILIDADE", "FKESOCIALPORTABILIDADEEMPRESA", "CODIGOEMPRESA", "EMPRESA",
                        MesmosCampos, Cascade);
}

void CriarCampoOrigemPortabilidade(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Campo ORIGEMPORTABILIDADE na Tabela ESOCIALTRANSACAO...");
  conv.CriarCampo("ESOCIALTRANSACAO", {"ORIGEMPORTABILIDADE", ftSmallint}, Posicao{30});
}

}  // namespace

void ConverterContabilizacaoEPortabilidade(TnDMConvBase& conv) {
  SubstituirLayoutDeContabilizacao(conv);
  CriarTabelaPortabilidade(conv);
  CriarCampoOrigemPortabilidade(conv);
}

}  // namespace hublo
