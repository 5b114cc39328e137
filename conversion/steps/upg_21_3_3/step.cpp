// Release 21.3.3: one more item of Rio Grande do Sul's annex V.B, with its fiscal operation.

#include "conversion/contract/step.h"
#include "conversion/shared/anexos_rs.h"

namespace hublo {
namespace {

constexpr AnexoRS kAnexo{kAnexoVB, 158, 74683, "Anexo V.B - L.III, ART.1-K DIFERIMENTO PARCIAL NÃO ESPECIFICADO"};

void InserirAnexo(TnDMConvBase& conv) {
  conv.Reconectar();
  conv.IncProgresso(Format("Inserindo registro na tabela ANEXORS: \"%s\"...", kAnexo.descricao));
  EmTransacao(conv, [&] { InserirAnexoRS(conv, kAnexo.tipo, kAnexo.codigo, kAnexo.descricao); });
}

void CriarOperacaoDoAnexo(TnDMConvBase& conv) {
  conv.Reconectar();
  EmTransacao(conv, [&] {
    conv.IncProgresso("Criando operação fiscal 74683");
    CriarOperacaoDoAnexoRS(conv, kAnexo);
    conv.IncProgresso("Criando ajuste RS052158 para a operação fiscal 74683");
    CriarAjusteDoAnexoRS(conv, kAnexo, "052158", 2021y / 4 / 1, kSemFim);
    conv.IncProgresso("Inserindo registro em ANEXORSOPERACAOFIS para a operação fiscal 74683");
    LigarAnexoRS(conv, kAnexo.tipo, kAnexo.codigo, kAnexo.operacao);
  });
}

}  // namespace

const Step kStep{.anterior = "21.3.2.0", .grupos = {InserirAnexo, CriarOperacaoDoAnexo}};

}  // namespace hublo
