#include "conversion/shared/anunciadas.h"

namespace hublo {

void RecriarChaveAnunciada(TnDMConvBase& conv, std::string_view tabela, const ChaveEstrangeira& chave,
                           std::string_view aoDeletar, std::string_view aoCriar) {
  conv.Reconectar();
  RemoverChavesEstrangeiras(conv, tabela, aoDeletar, {chave.nome});
  CriarChavesEstrangeiras(conv, tabela, aoCriar, {chave});
}

void DescartarTabela(TnDMConvBase& conv, std::string_view tabela, bool passoConcluido) {
  conv.Reconectar();
  conv.IncProgresso(Format("Excluir tabela %s...", tabela));
  if (!passoConcluido) conv.DeletarTabela(tabela);
}

}  // namespace hublo
