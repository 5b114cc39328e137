#include "conversion/shared/ecf.h"
#include "framework/operacao_fiscal.h"
#include "grupos.h"

namespace hublo {
namespace {

void CriarStatusDoHistorico(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso("Criando campo STATUS na tabela HISTORICOCTB...");
  conv.CriarCampo("HISTORICOCTB", {"STATUS", ftSmallint, NotNull}, Posicao{4},
                  SqlPreencher("HISTORICOCTB", "STATUS", 0));
}

void CorrigirLancamentosDaEcf(TnDMConvBase& conv) {
  const auto corrigir = [&](CodigoOperacao operacao, std::string_view lancamento) {
    conv.IncProgresso(Format("Atualizando operação fiscal %d...", operacao));
    conv.ExecutarSQL(
        Sql("update ECFOPERACAOFIS    set CODIGOLANCAMENTO = %s  where CODIGOOPERACAOFIS = %s    and COMPETENCIA = %s    and VERSAOVALIDADOR = %s",
            lancamento, operacao, kInicioDoLeiauteDaEcf, kLeiauteDaEcf),
        {neKeyViolation});
  };
  conv.Reconectar();
  EmTransacao(conv, [&] {
    corrigir(93375, "216.10");
    corrigir(93380, "216.15");
  });
}

}  // namespace

void ConverterContabil(TnDMConvBase& conv) {
  CriarStatusDoHistorico(conv);
  CorrigirLancamentosDaEcf(conv);
}

}  // namespace hublo
