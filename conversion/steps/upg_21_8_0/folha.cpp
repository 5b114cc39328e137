#include "grupos.h"

namespace hublo {
namespace {

void CriarGeradorDeAgencias(TnDMConvBase& conv) {
  const std::int64_t proximo = nDMSQLDataSet.PegarProximoCodigoSomente("AGENCIA", "CODIGOAGENCIABANC");
  conv.Reconectar();
  conv.IncProgresso("Criando Chave Código Agencia Bancária");
  conv.CriarGENERATOR("GEN_AGENCIA_CODIGOAGENCIABANC", proximo);
}

void CriarDatasDeEfeito(TnDMConvBase& conv) {
  const auto criar = [&](std::string_view tabela, Posicao posicao) {
    conv.IncProgresso(Format("Criando campo DATAEEITO na tabela %s...", tabela));
    conv.CriarCampo(tabela, {"DATAEFEITO", ftDate, NotNull}, posicao,
                    Format("update %s set DATAEFEITO = DATAINICIAL where DATAEFEITO is null", tabela));
  };
  conv.Reconectar();
  for (const char* tabela : {"SINDCONVENCAO", "SINDNORMATIVO", "ANUIDADEHIST", "FAIXAVALORADICIONALHIST"}) {
    criar(tabela, Posicao{3});
  }
  criar("SINDCONTRIB", Posicao{4});
}

}  // namespace

void ConverterFolha(TnDMConvBase& conv) {
  CriarGeradorDeAgencias(conv);
  CriarDatasDeEfeito(conv);
  PopularIndicadores(conv);
}

}  // namespace hublo
