#include "conversion/shared/ecf.h"
#include "conversion/shared/operacoes.h"
#include "framework/operacao_fiscal.h"
#include "grupos.h"

namespace hublo {
namespace {

/// A column of the catalogue, with the message that announces its correction.
struct Coluna {
  std::string_view tabela;
  std::string_view nome;
  std::string_view mensagem;
};

constexpr Coluna kDescricao{"OPERACAOFIS", "DESCROPERACAOFIS", "Alterando descrição da operação fiscal %d..."};
constexpr Coluna kLancamento{"ECFOPERACAOFIS", "CODIGOLANCAMENTO",
                             "Alterando código de lançamento da operação fiscal %d..."};
constexpr Coluna kFormula{"ECFOPERACAOFIS", "FORMULA", "Atualizanto fórmula da operação fiscal %d..."};

struct Correcao {
  CodigoOperacao operacao;
  Coluna coluna;
  std::string_view valor;
};

// Presumed profit: the lines of the revenue presumed at 38.4%, and the two totals that read them.
constexpr Correcao kLucroPresumido[] = {
    {45045, kLancamento, "9"},
    {45149, kLancamento, "5"},
    {45038, kFormula,
     "SE (((P200(2) + P200(3))*0,016) + ((P200(4) + P200(5))*0,08) + ((P200(6) + P200(7))*0,16) + ((P200(8) + OPERACAO_FIS_COD(P200;9;45036))*0,32) + (OPERACAO_FIS_COD(P200;9;45045) * 0,384) > 0) ENTAO ((P200(2) + P200(3))*0,016) + ((P200(4) + P200(5))*0,08) + ((P200(6) + P200(7))*0,16) + ((P200(8) + OPERACAO_FIS_COD(P200;9;45036))*0,32) + (OPERACAO_FIS_COD(P200;9;45045) * 0,384) SENAO 0 FIM_SE"},
    {45150, kFormula,
     "SE (((P400(2) + P400(3)) * 0,12) + ((P400(4) + OPERACAO_FIS_COD(P400;5;45148)) * 0,32) + (OPERACAO_FIS_COD(P400;5;45149) * 0,384) > 0) ENTAO ((P400(2) + P400(3)) * 0,12) + ((P400(4) + OPERACAO_FIS_COD(P400;5;45148)) * 0,32) + (OPERACAO_FIS_COD(P400;5;45149) * 0,384) SENAO 0 FIM_SE"},
};

void CorrigirLucroPresumido(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    for (const auto& [operacao, coluna, valor] : kLucroPresumido) {
      conv.IncProgresso(Format(coluna.mensagem, operacao));
      conv.ExecutarSQL(
          Sql("update ECFOPERACAOFIS    set %s = %s  where CODIGOOPERACAOFIS = %s    and COMPETENCIA = %s    and VERSAOVALIDADOR = %s",
              Expressao{std::string(coluna.nome)}, valor, operacao, kInicioDoLeiauteDaEcf, kLeiauteDaEcf),
          {neKeyViolation});
    }
  });
}

void RenomearApisNfse(TnDMConvBase& conv) {
  conv.Reconectar();
  if (!conv.TabelaCampoExiste("CFGNFSE", "DESCRICAO")) return;
  EmTransacao(conv, [&] {
    for (const char* ambiente : {"Produção", "Homologação"}) {
      conv.IncProgresso(Format("Alterando Descrição da API de %s...", ambiente));
      conv.ExecutarSQL(
          Sql("UPDATE CFGNFSE SET DESCRICAO = %s WHERE DESCRICAO = %s", Format("API Padrão - Ambiente de %s", ambiente),
              Format("API de terceiros - Ambiente de %s", ambiente)),
          {neKeyViolation});
    }
  });
}

constexpr Correcao kArrendamentoMercantil[] = {
    {43076, kDescricao, "Arrendamento mercantil - PJ arrendadora"},
    {43932, kDescricao, "Arrendamento mercantil - PJ arrendadora"},
    {43555, kDescricao, "Arrendamento mercantil - PJ arrendatária"},
    {44361, kDescricao, "Arrendamento mercantil - PJ arrendatária"},
    {43555, kLancamento, "134.01"},
    {44361, kLancamento, "134.01"},
};

void CorrigirArrendamentoMercantil(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    for (const auto& [operacao, coluna, valor] : kArrendamentoMercantil) {
      conv.IncProgresso(Format(coluna.mensagem, operacao));
      AtualizarOperacaoFis(conv, operacao, coluna.tabela, Format("%s = %s", coluna.nome, ValorParaSQL(valor)));
    }
  });
}

void LimparFormulaEcf(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Alterando fórmula da operação fiscal 42902...");
    AtualizarOperacaoFis(conv, 42902, "ECFOPERACAOFIS", "FORMULA = NULL");
  });
}

void CriarCreditoArmazemGeralSC(TnDMConvBase& conv) {
  constexpr OperacaoFis kCredito{
      .codigo = 74678,
      .descricao =
          "Crédito do ICMS de mercadoria recebida do armazém-geral, por conta e ordem do estabelecimento depositante situado em outra unidade da Federação.",
      .grupo = kGrupoDcipSC,
      .lancamento = LancaOpeCompl,
      .classificacao = "DCIP T2 89"};
  constexpr OperacaoFisAjuste kAjustes[] = {
      // operation, SEQ, type, first day, last day, code, state
      {kCredito.codigo, 1, 6, 2021y / 1 / 1, kSemFim, "00000002", "SC"},
      {kCredito.codigo, 2, 1, 2021y / 1 / 1, kSemFim, "00000002", "SC"},
  };

  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Criando anexos da Tabela 5.3 - ICMS/SC...");
    CriarOperacaoFis(conv, kCredito);
    conv.IncProgresso(Format("Criando ajustes da operação fiscal %d...", kCredito.codigo));
    for (const auto& ajuste : kAjustes) CriarOperacaoFisAjuste(conv, ajuste);
  });
}

void RemoverGradeDaConsultaDeContas(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Removendo Configurações CFGUSUARIO TnCtbDPConsultaContaCtb...");
  ExecutarEmTransacao(conv,
                      Sql("delete from CFGUSUARIO where NOMEOBJETO = %s", "nCtbDPConsultaContaCtbcxGridDBTableView"));
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  CorrigirLucroPresumido(conv);
  RenomearApisNfse(conv);
  CorrigirArrendamentoMercantil(conv);
  LimparFormulaEcf(conv);
  CriarCreditoArmazemGeralSC(conv);
  RemoverGradeDaConsultaDeContas(conv);
}

}  // namespace hublo
