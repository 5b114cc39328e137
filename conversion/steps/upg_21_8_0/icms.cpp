#include "conversion/shared/informacoes_adicionais.h"
#include "grupos.h"

namespace hublo {
namespace {

void DetalharAjustesDoMS(TnDMConvBase& conv) {
  const auto criar = [&](const Campo& campo, Posicao posicao) {
    conv.IncProgresso(Format("Criando novo campo %s da tabela OUTRAOPERACAOICMSMS...", campo.nome));
    conv.CriarCampo("OUTRAOPERACAOICMSMS", campo, posicao);
  };
  conv.Reconectar();
  criar({"COMPLEMENTO", ftString, 300}, Posicao{13});
  criar({"DESCRPROCESSO", ftString, 300}, Posicao{12});
  criar({"NUMERODOCUMENTO", ftString, 100}, Posicao{9});
  criar({"NUMEROPROCESSO", ftString, 15}, Posicao{10});
  criar({"ORIGEMPROCESSO", ftFixedChar, 1}, Posicao{11});

  conv.Reconectar();
  conv.IncProgresso("Criando tabela INFADICAPURACAOICMSMS...");
  CriarInformacoesAdicionais(conv, "INFADICAPURACAOICMSMS", "OUTRAOPERACAOICMSMS", Restrict, "PROD");
}

void DarTresDecimaisAReducao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando REDUCAOICMS na tabela GRADETRIBUTARIAEXCECAO...");
  // The new decimal takes the place of the hundreds.
  ExecutarEmTransacao(conv, "UPDATE GRADETRIBUTARIAEXCECAO SET REDUCAOICMS = NULL WHERE ABS(REDUCAOICMS) >= 100");
  conv.MudarTipoCampo("GRADETRIBUTARIAEXCECAO", "REDUCAOICMS", ftFMTBcd, 5, 3);
  conv.MudarPosicaoCampo("GRADETRIBUTARIAEXCECAO", "REDUCAOICMS", Posicao{14});
}

}  // namespace

void ConverterIcms(TnDMConvBase& conv) {
  DetalharAjustesDoMS(conv);
  DarTresDecimaisAReducao(conv);
}

}  // namespace hublo
