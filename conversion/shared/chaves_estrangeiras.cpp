#include "conversion/shared/chaves_estrangeiras.h"

namespace hublo {

void CriarChaveEstrangeira(TnDMConvBase& conv, std::string_view tabela, const ChaveEstrangeira& chave) {
  conv.CriarCONSTRAINTS(tabela, chave.nome, chave.campos, chave.tabelaPai, chave.camposPai, chave.aoExcluir,
                        chave.aoAlterar);
}

void CriarChavesEstrangeiras(TnDMConvBase& conv, std::string_view tabela, std::string_view mensagem,
                             std::initializer_list<ChaveEstrangeira> chaves) {
  for (const ChaveEstrangeira& chave : chaves) {
    if (!mensagem.empty()) conv.IncProgresso(Format(mensagem, chave.nome, tabela));
    CriarChaveEstrangeira(conv, tabela, chave);
  }
}

void RemoverChavesEstrangeiras(TnDMConvBase& conv, std::string_view tabela, std::string_view mensagem,
                               std::initializer_list<std::string_view> nomes) {
  for (const std::string_view nome : nomes) {
    conv.IncProgresso(Format(mensagem, nome, tabela));
    conv.DeletarCONSTRAINTS(tabela, nome);
  }
}

}  // namespace hublo
