#include "conversion/shared/retornos_esocial.h"

#include "conversion/shared/chaves_usuais.h"

namespace hublo {

void CriarDetalheDoRetorno(TnDMConvBase& conv, std::string_view retorno, const DetalheDoRetorno& detalhe) {
  constexpr Campo kSeq[] = {{"SEQEVENTO", ftInteger, NotNull}};
  constexpr Campo kEvento[] = {{"EVENTO", ftString, 30, NotNull}};
  std::vector<Campo> niveis;
  std::string chavePrimaria = Format("SEQEVENTO, %s", kChaveDoRetorno);
  for (const std::string_view nivel : detalhe.niveis) {
    niveis.emplace_back(nivel, ftInteger, NotNull);
    chavePrimaria += Format(", %s", nivel);
  }

  conv.Reconectar();
  conv.IncProgresso(Format("Criando Tabela %s...", detalhe.tabela));
  CriarTabela(conv, detalhe.tabela, Campos({kSeq, kCamposDaTransacao, kEvento, niveis, detalhe.campos}), chavePrimaria);
  conv.IncProgresso(Format("Criando constraint %s", detalhe.chaveEstrangeira));
  conv.CriarCONSTRAINTS(detalhe.tabela, detalhe.chaveEstrangeira, kChaveDoRetorno, retorno, MesmosCampos, Cascade);
}

}  // namespace hublo
