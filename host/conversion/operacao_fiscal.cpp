#include "framework/operacao_fiscal.h"

#include "framework/util.h"
#include "host/values/text.h"

namespace hublo {
namespace {

std::string Texto(std::string_view texto) {
  return ValorParaSQL(texto, ftString);
}

void Insert(TnDMConvBase& conv, std::string_view tabela, std::string_view campos,
            const std::vector<std::string>& literais) {
  conv.ExecutarSQL(Format("INSERT INTO %s (%s) VALUES (%s)", tabela, campos, host::Join(literais, ", ")),
                   {neKeyViolation});
}

}  // namespace

void CriarOperacaoFis(TnDMConvBase& conv, const OperacaoFis& operacao) {
  const auto lanca = [&](Lancamento onde) { return Texto((operacao.lancamento & onde) != 0 ? "1" : "0"); };
  Insert(
      conv, "OPERACAOFIS",
      "CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS, LANCACFOP, LANCAOPECOMPL, LANCAOUTRAOPE, CLASSIFOPERACAOFIS",
      {ValorParaSQL(operacao.codigo), Texto(operacao.descricao), ValorParaSQL(operacao.grupo), lanca(LancaCfop),
       lanca(LancaOpeCompl), lanca(LancaOutraOpe), Texto(operacao.classificacao)});
}

void CriarOperacaoFisAjuste(TnDMConvBase& conv, const OperacaoFisAjuste& ajuste) {
  Insert(conv, "OPERACAOFISAJUSTE",
         "CODIGOOPERACAOFIS, SEQ, TIPOAJUSTE, DATAINICIAL, DATAFINAL, CODIGOAJUSTE, SIGLAESTADO",
         {ValorParaSQL(ajuste.operacao), ValorParaSQL(ajuste.seq), ValorParaSQL(ajuste.tipo),
          ValorParaSQL(ajuste.inicio), ValorParaSQL(ajuste.fim), Texto(ajuste.codigo), Texto(ajuste.estado)});
}

void CriarOperacaoFisOrdem(TnDMConvBase& conv, CodigoOperacao operacao, Data data, std::string_view layout, int ordem) {
  Insert(conv, "OPERACAOFISORDEM", "CODIGOOPERACAOFIS, DATAINICIAL, LAYOUT, ORDEM",
         {ValorParaSQL(operacao), ValorParaSQL(data), Texto(layout), ValorParaSQL(ordem)});
}

void CriarECFOperacaoFis(TnDMConvBase& conv, const ECFOperacaoFis& linha) {
  Insert(conv, "ECFOPERACAOFIS",
         "COMPETENCIA, VERSAOVALIDADOR, CODIGOOPERACAOFIS, CODIGOLANCAMENTO, TIPO, FORMULA, TIPOLANCAMENTO",
         {ValorParaSQL(linha.competencia), Texto(linha.versaoValidador), ValorParaSQL(linha.operacao),
          Texto(linha.codigoLancamento), Texto(linha.tipo), Texto(linha.formula), Texto(linha.tipoLancamento)});
}

void AtualizarOperacaoFis(TnDMConvBase& conv, CodigoOperacao operacao, std::string_view tabela, std::string_view set) {
  AtualizarOperacaoFisAjuste(conv, operacao, tabela, set);
}

void AtualizarOperacaoFisAjuste(TnDMConvBase& conv, CodigoOperacao operacao, std::string_view tabela,
                                std::string_view set, std::string_view filtro) {
  conv.ExecutarSQL(Format("UPDATE %s SET %s WHERE CODIGOOPERACAOFIS = %d %s", tabela, set, operacao, filtro));
}

void ExcluirOperacaoFisAjuste(TnDMConvBase& conv, CodigoOperacao operacao, int seq, int tipo) {
  conv.ExecutarSQL(Format("DELETE FROM OPERACAOFISAJUSTE WHERE CODIGOOPERACAOFIS = %d AND SEQ = %d AND TIPOAJUSTE = %d",
                          operacao, seq, tipo));
}

void ExcluirOperacaoFis(TnDMConvBase& conv, CodigoOperacao operacao) {
  conv.ExecutarSQL(Format("DELETE FROM OPERACAOFIS WHERE CODIGOOPERACAOFIS = %d", operacao));
}

}  // namespace hublo
