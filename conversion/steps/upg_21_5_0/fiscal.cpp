#include "conversion/shared/leiautes_iss.h"
#include "framework/operacao_fiscal.h"
#include "grupos.h"

namespace hublo {
namespace {

void AmpliarDescricaoDaCaracteristica(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterando tamanho do campo DESCRICAOCARACTERISTICA na tabela AUDITORCARACPRODUTO...");
  conv.MudarTipoCampo("AUDITORCARACPRODUTO", "DESCRICAOCARACTERISTICA", ftString, 500);
  conv.IncProgresso("Alterando posição do campo DESCRICAOCARACTERISTICA na tabela AUDITORCARACPRODUTO...");
  conv.MudarPosicaoCampo("AUDITORCARACPRODUTO", "DESCRICAOCARACTERISTICA", Posicao{3});
}

void DispensarContaDoPlanoAnterior(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Alterado a obrigatoriedade do campo CLASSIFCONTAANTERIOR na tabela PLANOESPECPLANOANTERIOR.");
  conv.MudarNotNullCampo("PLANOESPECPLANOANTERIOR", "CLASSIFCONTAANTERIOR", Nullable);
}

// The message has always said 86; the layout is 85.
void InserirCampoNoLeiauteIss85(TnDMConvBase& conv) {
  constexpr CampoDaVersaoIss kCampoNovo[] = {{.campo = 1, .ordem = 6, .tamanho = 7}};
  conv.Reconectar();
  conv.IncProgresso("Criando campo na tabela CAMPOVERSAOISS versão 86...");
  EmTransacao(conv, [&] { InserirCamposDaVersaoIss(conv, 85, kCampoNovo); });
}

void AtualizarLeiauteDaReinf(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando versão do leiaute do EFD-Reinf.");
  ExecutarEmTransacao(conv, "UPDATE OPCAOSISTEMA SET VERSAOLEIAUTEEFDREINF = 6 WHERE VERSAOLEIAUTEEFDREINF <> 6",
                      {neKeyViolation});
}

void AlterarDescricaoDeServicosParaOExterior(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Alterando descrição da operação fiscal 2772...");
    AtualizarOperacaoFis(
        conv, 2772, "OPERACAOFIS",
        Sql("DESCROPERACAOFIS = %s", "Prestação de Serviços para Exterior Sujeitos ao Anexo VI (Até 2017)"));
  });
}

}  // namespace

void ConverterFiscal(TnDMConvBase& conv) {
  AmpliarDescricaoDaCaracteristica(conv);
  DispensarContaDoPlanoAnterior(conv);
  InserirCampoNoLeiauteIss85(conv);
  AtualizarLeiauteDaReinf(conv);
  AlterarDescricaoDeServicosParaOExterior(conv);
}

}  // namespace hublo
