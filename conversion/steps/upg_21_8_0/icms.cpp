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

// The new decimal takes the place of the hundreds, so a reduction of 100% or more no longer fits. Only the user can
// tell what such an exception should hold; emptied, it would tax the whole base. So the step refuses them, where the
// release's own rule empties them.
void RecusarReducoesQueNaoCabem() {
  // The whole key, since rows that differ only by state or person would otherwise read alike.
  constexpr std::string_view kChave =
      "CODIGOEMPRESA, CODIGOESTAB, CODIGOPRODUTO, CLASSEFISCAL, SIGLAESTADO, CODIGOCFOP, CODIGOPESSOA, CODIGOCARACTERISTICA";
  const auto grandes = ExecutarSQL(Format(
      "SELECT %s, REDUCAOICMS FROM GRADETRIBUTARIAEXCECAO WHERE ABS(REDUCAOICMS) >= 100 ORDER BY %s", kChave, kChave));
  if (grandes.IsEmpty()) return;
  const std::string linhas = Juntar(grandes, "; ", [](const Registro& linha) {
    return Format("(%s)", Juntar(linha.Fields(), ", ", [](const Variant& valor) { return valor.AsString(); }));
  });
  throw Erro(
      Format("A tabela GRADETRIBUTARIAEXCECAO tem reduções de ICMS de 100%% ou mais, que o novo tipo não guarda"
             " (empresa, estabelecimento, produto, classe fiscal, estado, CFOP, pessoa, característica, redução): %s",
             linhas));
}

void DarTresDecimaisAReducao(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Atualizando REDUCAOICMS na tabela GRADETRIBUTARIAEXCECAO...");
  RecusarReducoesQueNaoCabem();
  conv.MudarTipoCampo("GRADETRIBUTARIAEXCECAO", "REDUCAOICMS", ftFMTBcd, 5, 3);
  conv.MudarPosicaoCampo("GRADETRIBUTARIAEXCECAO", "REDUCAOICMS", Posicao{14});
}

}  // namespace

void ConverterIcms(TnDMConvBase& conv) {
  DetalharAjustesDoMS(conv);
  DarTresDecimaisAReducao(conv);
}

}  // namespace hublo
