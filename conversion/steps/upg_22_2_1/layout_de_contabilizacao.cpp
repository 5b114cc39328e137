#include "conversion/shared/layout_contabilizacao.h"
#include "grupos.h"

namespace hublo {

void CriarLayoutDeContabilizacao(TnDMConvBase& conv) {
  constexpr TextosDoLayout kTextos{
      .cabecalho =
          "EMPRESA|ORIGEM|COLABORADOR|NOME|LOCAL CONTÁBIL|EVENTO|DESCRIÇÃO|TIPO EVENTO|OUTRA EMPRESA|VALOR EVENTO|TAB CTB| TIPO TAB DEBITO|CONTA DEBITO|DESCRIÇAO DEBITO| VALOR. DEBITO| TIPO TAB CREDITO| CONTA CREDITO|DESCRICAO CREDITO| VALOR CREDITO| DIFERENCA D/C|CENTRO CUSTO|VALOR CC DEBITO|VALOR CC CREDITO|HIST DEBITO| DESCRICAO HISTORICO DEBITO|HIST CREDITO|DESCRICAO HISTORICO CREDITO|INFORMACOES ADICIONAIS",
      .detalhe =
          "[CodigoEmpresa;1;4;~;0;0;;]|[OrigemLancamento;2;50;~;0;0;;]|[CodigoFuncionario;1;6;~;0;0;;]|[NomeFuncionario;2;30; ;0;0;;]|[CodigoTerceiro;1;6;~;0;0;;]|[NomeTerceiro;2;30; ;0;0;;]|[CodigoOutraEmpLcto;1;6;~;0;0;;]|[RazaoSocialOutraEmpLcto;2;30; ;0;0;;]|[CodigoLocalCtb;1;2;~;0;0;0;]|[CodigoEvento;1;6; ;0;0;;]|[DescricaoEvento;2;30; ;0;0;;]|[TipoEvento;2;20;~;0;0;;]|[CodigoOutEmp;1;6;~;1;0;;]||[TabelaContabil;1;10; ;0;0;;]|[TabelaCtbDebito;2;20;~;1;0;;]|[ContaDebito;1;10; ;0;0;;]|[DescricaoContaDebito;2;20;~;0;0;;]|[ValorLctoDebito;5;10;2;,;~;0;0;;]|[TabelaCtbCredito;2;20;~;1;0;;]|[ContaCredito;1;10; ;0;0;;]|[DescricaoContaCredito;2;20;~;0;0;;]|[ValorLctoCredito;5;10;2;,;~;0;0;;]|0,00||||[CodigoHistDebito;1;4;~;1;0;~;]|[DescrHistDebito;2;50;~;0;0;~;]|[CodigoHistCredito;1;4;~;1;0;~;]|[DescrHistCredito;2;50;~;0;0;~;]|",
      .gerencial =
          "[CodigoEmpresa;1;4;~;0;0;;]|[OrigemLancamento;2;50;~;0;0;;]|[CodigoFuncionario;1;6;~;0;0;;]|[NomeFuncionario;2;30; ;0;0;;]|[CodigoTerceiro;1;6;~;0;0;;]|[NomeTerceiro;2;30; ;0;0;;]|[CodigoOutraEmpLcto;1;6;~;0;0;;]|[RazaoSocialOutraEmpLcto;2;30; ;0;0;;]||[CodigoEvento;1;6; ;0;0;;]|||[CodigoOutEmp;1;6;~;1;0;;]||||||||||||[CodigoCentroCusto;1;10;~;1;0;;]|[ValorLctoCCDebito;5;10;2;,;~;1;0;;]|[ValorLctoCCCredito;5;10;2;,;~;1;0;;]|||||"};
  GravarLayoutContabilizacaoMenosUm(conv, kTextos, LayoutExistente::Manter);
}

}  // namespace hublo
