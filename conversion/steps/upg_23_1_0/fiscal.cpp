#include "conversion/shared/anunciadas.h"
#include "conversion/shared/informacoes_adicionais.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/operacoes.h"
#include "grupos.h"

namespace hublo {
namespace {

constexpr std::string_view kDebitoEspecialST = "Débito Especial ST";

/// A code of table 5.1.1 for the tax substitution, which has held since SPED began.
void CriarAjusteST(TnDMConvBase& conv, CodigoOperacao operacao, int seq, std::string_view estado,
                   std::string_view codigo) {
  CriarOperacaoFisAjuste(conv, {operacao, seq, kAjusteDaApuracaoST[0].tipo, 2009y / 1 / 1, kSemFim, codigo, estado});
}

void AcrescentarAjusteRR(TnDMConvBase& conv, CodigoOperacao operacao, std::string_view codigo) {
  conv.Reconectar();
  conv.IncProgresso(Format("Criando ajuste RR%s para a operação fiscal %d", codigo, operacao));
  EmTransacao(conv, [&] { CriarAjusteST(conv, operacao, 2, "RR", codigo); });
}

void CriarObrigacoesARecolherMG(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando tabela OUTRAOPERACAOICMSMGOBRIAREC...");
  CriarTabela(conv, "OUTRAOPERACAOICMSMGOBRIAREC",
              {{"CODIGOEMPRESA", ftSmallint, NotNull},
               {"CODIGOESTAB", ftSmallint, NotNull},
               {"CODIGOOPERACAOFIS", ftFMTBcd, 10, NotNull},
               {"DATALCTOFIS", ftDate, NotNull},
               {"SEQ", ftSmallint, NotNull},
               {"CODIGOIMPOSTO", ftInteger, NotNull},
               {"VARIACAOIMPOSTO", ftSmallint, NotNull},
               {"DATAVENCIMENTO", ftDate, NotNull}},
              kChaveDaOutraOperacao);
  CriarChavesEstrangeiras(
      conv, "OUTRAOPERACAOICMSMGOBRIAREC", "Criando chave estrangeira %s na tabela %s...",
      {{"FKOUTRAOPERACAOICMSMGOBRIAREC", kChaveDaOutraOperacao, "OUTRAOPERACAOICMSMG", MesmosCampos, Cascade}});
}

void CriarDebitosEspeciaisRR(TnDMConvBase& conv) {
  constexpr TextoDeOperacao kDebitos[] = {
      {11700, "Débito Especial de ICMS ST - Entrada Comércio Atacadista - Imposto 4025"},
      {11701, "Débito Especial de ICMS ST - Entrada Comércio Varejista - Imposto 5025"},
      {11702, "Débito Especial de ICMS ST - Indústria - Imposto 3025"},
  };

  conv.Reconectar();
  conv.IncProgresso("Criando Operacações 11700, 11701, 11702");
  EmTransacao(conv, [&] {
    for (const auto& [operacao, descricao] : kDebitos) {
      CriarOperacaoFis(
          conv, {operacao, descricao, kGrupoSubstituicaoTributaria, LancaOpeCompl | LancaOutraOpe, kDebitoEspecialST});
    }
  });
  conv.Reconectar();
  conv.IncProgresso("Criando ajuste RR159999 para as operações fiscal 11700, 11701, 11702");
  EmTransacao(conv, [&] {
    for (const auto& debito : kDebitos) CriarAjusteST(conv, debito.operacao, 1, "RR", "159999");
  });
}

void AcrescentarAjustesMG(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inserindo nova sequencia ICMS/MG - Código de Ajuste - MG109999, MG119999...");
  EmTransacao(conv, [&] {
    CriarAjusteST(conv, 11974, 2, "MG", "109999");
    CriarAjusteST(conv, 11650, 2, "MG", "119999");
  });
}

void CriarDebitoEspecialDaApuracaoST(TnDMConvBase& conv) {
  constexpr int kGrupoApuracaoST = 17;
  conv.Reconectar();
  conv.IncProgresso("Criando operação Débito Especial ST 65095...");
  EmTransacao(conv, [&] {
    CriarOperacaoFis(
        conv, {65095, "Débito Especial ICMS Substituição Tributária", kGrupoApuracaoST, NaoLanca, kDebitoEspecialST});
  });
  conv.Reconectar();
  conv.IncProgresso("Criando ordem para operação fiscal 65095...");
  EmTransacao(conv, [&] { CriarOperacaoFisOrdem(conv, 65095, kDesdeSempre, "SubstituicaoTributaria", 96); });
}

void CriarCreditoPresumidoDeTransporteRJ(TnDMConvBase& conv) {
  AdicionarCampos(conv, "OPCAOICMSRJ", "Adicionando o campo CREDPRESTRANSP na tabela OPCAOICMSRJ",
                  {{{"CREDPRESTRANSP", ftFixedChar, 1, NotNull}, Posicao{7}, 0}});
}

void PreencherOrigemDasOutrasOperacoesRJ(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando ORIGEMDADO na tabela OUTRAOPERACAOICMSRJ quando for Nulo !");
  EmTransacao(conv, [&] {
    conv.ExecutarSQL("UPDATE OUTRAOPERACAOICMSRJ SET ORIGEMDADO = 0 WHERE ORIGEMDADO IS NULL ", {neKeyViolation});
  });
}

void CriarOpcaoDePublicarDemonstrativo(TnDMConvBase& conv) {
  AdicionarCampos(conv, "CFGAUTOSNACIONAL", kCriandoCampo,
                  {{{"PUBLICARDEMONSTRATIVO", ftFixedChar, 1, NotNull}, NoFim, "0"}});
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  AcrescentarAjusteRR(conv, 11535, "109999");
  AcrescentarAjusteRR(conv, 11536, "119999");
  CriarObrigacoesARecolherMG(conv);
  AcrescentarAjusteRR(conv, 11537, "129999");
  CriarDebitosEspeciaisRR(conv);
  AcrescentarAjusteRR(conv, 11538, "139999");
  AcrescentarAjustesMG(conv);
  CriarDebitoEspecialDaApuracaoST(conv);
  CriarCreditoPresumidoDeTransporteRJ(conv);
  PreencherOrigemDasOutrasOperacoesRJ(conv);
  CriarOpcaoDePublicarDemonstrativo(conv);
}

}  // namespace hublo
