#include "conversion/shared/retornos_esocial.h"

namespace hublo {

void CriarDetalheDoRetorno(TnDMConvBase& conv, std::string_view retorno, const DetalheDoRetorno& detalhe) {
  std::vector<Campo> chave = {{"SEQEVENTO", ftInteger, NotNull},
                              {"CODIGOEMPRESA", ftSmallint, NotNull},
                              {"CODIGOESOCIALTRANSACAO", ftFMTBcd, 18, NotNull},
                              {"EVENTO", ftString, 30, NotNull}};
  std::string chavePrimaria = Format("SEQEVENTO, %s", kChaveDoRetorno);
  for (const std::string_view nivel : detalhe.niveis) {
    chave.emplace_back(nivel, ftInteger, NotNull);
    chavePrimaria += Format(", %s", nivel);
  }

  conv.Reconectar();
  conv.IncProgresso(Format("Criando Tabela %s...", detalhe.tabela));
  CriarTabela(conv, detalhe.tabela, Campos({chave, detalhe.campos}), chavePrimaria);
  conv.IncProgresso(Format("Criando constraint %s", detalhe.chaveEstrangeira));
  conv.CriarCONSTRAINTS(detalhe.tabela, detalhe.chaveEstrangeira, kChaveDoRetorno, retorno, MesmosCampos, Cascade);
}

}  // namespace hublo
