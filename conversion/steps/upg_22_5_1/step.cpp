// Release 22.5.1: one more automation routine, adjustment codes of Mato Grosso do Sul, and fields for the integrations
// and imports.

#include "conversion/contract/step.h"
#include "conversion/shared/anunciadas.h"
#include "conversion/shared/novos_campos.h"
#include "conversion/shared/operacoes.h"
#include "conversion/shared/rotinas.h"

namespace hublo {
namespace {

void AplicarTriggersDaAutomacao(TnDMConvBase& conv) {
  if (PegarTipoCon() == TTipoCon::SqlServer) TnOrvoConvTrigger(conv).Aplicar(1).Aplicar(2).Aplicar(4);
}

void ConverterAutomacao(TnDMConvBase& conv) {
  constexpr TnTipoRotinaVorsane kNovasRotinas[] = {TnTipoRotinaVorsane{6}};

  AplicarTriggersDaAutomacao(conv);
  RegistrarRotinas(conv, kNovasRotinas);
}

constexpr int kGrupoAjustesMS = 75;

void CriarRestituicaoMS(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inclusão de código de operação fiscal - MS - Inclusão da 5.1.1 - Registros do E111");
  EmTransacao(conv, [&] {
    CriarOperacoes(
        conv, {"MS", kGrupoAjustesMS, LancaOutraOpe, kAjusteDaApuracao, "Outros Créditos"},
        {{53289, "020035", 2022y / 3 / 1, "Restituição/Ressarcimento de ICMS sujeito a Homologação Posterior"}},
        SemAnuncio);
  });
}

void ReabrirSubApuracaoDoProdepe(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando data fim de códigos de ajustes 35450 e 35455 da Sub-Apuração do Prodepe ICMS/PE");
  EmTransacao(conv, [&] {
    for (const CodigoOperacao operacao : {35450, 35455})
      AlterarDataFim(conv, {operacao, kAjusteDaApuracao[0], kSemFim});
  });
}

constexpr OperacaoDeAjuste kUsosDeCreditoMS[] = {
    // operation, adjustment code, first day, description
    {53290, "01", 2019y / 7 / 1, "Utilização de crédito para abatimento de saldo devedor FUNDERSUL"},
    {53291, "02", 2020y / 10 / 1, "Utilização de crédito para abatimento de saldo devedor FUNDEMS"},
    {53292, "03", 2022y / 3 / 1, "Utilização de crédito para abatimento de saldo devedor da apuração normal do ICMS"},
    {53293, "04", 2022y / 3 / 1,
     "Utilização de crédito para abatimento de saldo devedor da apuração do ICMS da Substituição Tributária"},
    {53294, "05", 2022y / 1 / 1, "Transferência de crédito originados do Convênio 206/2021"},
};
constexpr OperacaoDeAjuste kControlesDeCreditoMS[] = {
    {53295, "090001", 2019y / 7 / 1, "Apropriação de crédito outorgado com o fim de abatimento de débitos"},
    {53296, "090002", 2020y / 10 / 1, "Apropriação de valores originados de devoluções de FUNDERSUL/FUNDEMS"},
    {53297, "090003", 2022y / 3 / 1, "Registro dos depósitos de valores de acordo com o Decreto N° 9.542/99"},
    {53298, "090004", 2022y / 3 / 1, "Apropriação de crédito recebido em transferência (art. 68 RICMS)"},
    {53299, "090005", 2022y / 1 / 1,
     "Crédito a ser lançado pelo produtor detentor de Termo de acordo com operações de B100"},
};

void CriarControleDeCreditosMS(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Inclusão de código de operação fiscal - MS - Inclusão da 5.1.1 - Geração do Registro 1200 e 1210");
  EmTransacao(conv, [&] {
    CriarOperacoes(conv, {"MS", kGrupoAjustesMS, LancaOutraOpe, kUsoDeCredito, "Registro 1210"}, kUsosDeCreditoMS,
                   SemAnuncio);
    CriarOperacoes(conv, {"MS", kGrupoAjustesMS, LancaOutraOpe, kControleDeCredito, "Registro 1200"},
                   kControlesDeCreditoMS, SemAnuncio);
  });
}

void ConverterFiscal(TnDMConvBase& conv) {
  CriarRestituicaoMS(conv);
  ReabrirSubApuracaoDoProdepe(conv);
  CriarControleDeCreditosMS(conv);
}

void ConverterContabilidade(TnDMConvBase& conv) {
  AdicionarCampos(conv, "CFGEMPRESACTB", kCriandoCampo,
                  {{{"INFORMACODIGOKOV", ftFixedChar, 1, NotNull}, Posicao{18}, "0"}});
}

void CriarRascunhosDeCargos(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando Tabela IMPCARGORASCUNHO...");
  CriarTabela(conv, "IMPCARGORASCUNHO",
              {{"CODIGOCARGORASCUNHO", ftInteger, NotNull},
               {"CODIGOCARGO", ftInteger},
               {"CODIGOCARGO1030", ftInteger, NotNull},
               {"CBO1030", ftString, 6, NotNull},
               {"DESCRCARGO1030", ftString, 100, NotNull}},
              "CODIGOCARGORASCUNHO");
  conv.Reconectar();
  conv.IncProgresso("Criando FK FKIMPCARGORASCUNHOCARGO...");
  conv.CriarCONSTRAINTS("IMPCARGORASCUNHO", "FKIMPCARGORASCUNHOCARGO", "CODIGOCARGO", "CARGO", MesmosCampos, Cascade);
}

void AmpliarIntegracoesDaFolha(TnDMConvBase& conv) {
  const NovoCampo envio{{"DATAENVIO", ftTimeStamp}, Posicao{7}};
  const NovoCampo cpf{{"CPFFUNC", ftString, 14}, Posicao{7}};
  constexpr Campo kAdmissao{"DATAADM", ftDate};

  AdicionarCampos(conv, "AFASTAMENTOINTEGRACAOKOV", kCriandoCampo, {envio});
  AdicionarCampos(conv, "ADMISSAOINTEGRACAOKOV", kCriandoCampo, {envio, {kAdmissao, Posicao{7}}, cpf});
  AdicionarCampos(conv, "AFASTAMENTOINTEGRACAOKOV", kCriandoCampo, {{kAdmissao}, cpf});
}

void ConverterIntegracoes(TnDMConvBase& conv) {
  CriarRascunhosDeCargos(conv);
  AmpliarIntegracoesDaFolha(conv);
}

void ConverterImportacaoDeNFe(TnDMConvBase& conv) {
  AdicionarCampos(conv, "CENTRALCONFIGIMPORTACAONFE", kCriandoCampo,
                  {{{"PASTAPADRAO", ftString, 300}, Posicao{6}},
                   {{"TIPOLOCAL", ftString, 200}, Posicao{4}},
                   {{"UTILIZAPASTAPADRAO", ftSmallint}, Posicao{5}}});
}

}  // namespace

const Step kStep{.anterior = "22.5.0.0",
                 .grupos = {ConverterAutomacao, ConverterFiscal, ConverterContabilidade, ConverterIntegracoes,
                            ConverterImportacaoDeNFe}};

}  // namespace hublo
