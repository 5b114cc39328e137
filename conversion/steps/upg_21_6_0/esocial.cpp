#include "conversion/shared/visao_funcionario.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarEstabelecimentoDoAcidente(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo ESTABACID na tabela FUNCCATSST...");
  conv.CriarCampo("FUNCCATSST", {"ESTABACID", ftSmallint}, Posicao{43});
}

// A row without a start date takes the date of its transaction.
void IncluirDataNaChaveDoS2206(TnDMConvBase& conv) {
  constexpr std::string_view kTabela = "ESOCIALDADOSS2206";
  constexpr std::string_view kPreenchimento =
      " UPDATE ESOCIALDADOSS2206     SET DATAINICIAL = (SELECT DATA"
      "                          FROM ESOCIALTRANSACAO"
      "                         WHERE ESOCIALTRANSACAO.CODIGOEMPRESA          = ESOCIALDADOSS2206.CODIGOEMPRESA"
      "                           AND ESOCIALTRANSACAO.CODIGOESOCIALTRANSACAO = ESOCIALDADOSS2206.CODIGOESOCIALTRANSACAO)"
      "   WHERE DATAINICIAL IS NULL";

  conv.IncProgresso("Removendo Índice IDXESOCIALDADOSS2206EMPFUDATA da Tabela ESOCIALDADOSS2206...");
  conv.DeletarIndice("IDXESOCIALDADOSS2206EMPFUDATA");
  conv.IncProgresso("Alterando Campo ESOCIALDADOSS2206.DATAINICIAL para NOT NULL...");
  conv.MudarNotNullCampo(kTabela, "DATAINICIAL", kPreenchimento, NotNull);
  conv.IncProgresso("Removendo Chave Primária da Tabela ESOCIALDADOSS2206...");
  conv.DeletarPRIMARYKEY(kTabela, "PKESOCIALDADOSS2206");
  conv.IncProgresso("Criando Chave Primária da Tabela ESOCIALDADOSS2206...");
  conv.CriarPRIMARYKEY(kTabela, "CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, DATAINICIAL");
}

void RecriarVisaoComTreinamento(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo View FUNCIONARIO...");
  conv.DeletarVisao("FUNCIONARIO");
  conv.IncProgresso("Criando View FUNCIONARIO...");
  conv.CriarVisao("FUNCIONARIO", SelectFuncionario("21.6.0"));
}

}  // namespace

void ConverterESocial(TnDMConvBase& conv) {
  CriarEstabelecimentoDoAcidente(conv);
  IncluirDataNaChaveDoS2206(conv);
  RecriarVisaoComTreinamento(conv);
}

}  // namespace hublo
