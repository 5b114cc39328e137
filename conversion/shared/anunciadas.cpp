#include "conversion/shared/anunciadas.h"

namespace hublo {
namespace {

void Anuncio(TnDMConvBase& conv, std::string_view mensagem) {
  conv.Reconectar();
  conv.IncProgresso(mensagem);
}

}  // namespace

void EmTransacaoAnunciada(TnDMConvBase& conv, std::string_view mensagem, const std::function<void()>& trabalho) {
  Anuncio(conv, mensagem);
  EmTransacao(conv, trabalho);
}

void CriarTabelaAnunciada(TnDMConvBase& conv, std::string_view tabela, const std::vector<Campo>& campos,
                          std::string_view chavePrimaria, std::string_view mensagem) {
  Anuncio(conv, Format(mensagem, tabela));
  CriarTabela(conv, tabela, campos, chavePrimaria);
}

void RecriarChaveAnunciada(TnDMConvBase& conv, std::string_view tabela, const ChaveEstrangeira& chave,
                           std::string_view aoDeletar, std::string_view aoCriar) {
  conv.Reconectar();
  RemoverChavesEstrangeiras(conv, tabela, aoDeletar, {chave.nome});
  CriarChavesEstrangeiras(conv, tabela, aoCriar, {chave});
}

void DescartarTabela(TnDMConvBase& conv, std::string_view tabela, bool passoConcluido) {
  Anuncio(conv, Format("Excluir tabela %s...", tabela));
  if (!passoConcluido) conv.DeletarTabela(tabela);
}

}  // namespace hublo
