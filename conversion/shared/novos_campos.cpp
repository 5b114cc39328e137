#include "conversion/shared/novos_campos.h"

namespace hublo {

void AdicionarCampos(TnDMConvBase& conv, std::string_view tabela, std::string_view mensagem,
                     std::initializer_list<NovoCampo> campos) {
  for (const auto& [campo, posicao, valor] : campos) {
    conv.Reconectar();
    conv.IncProgresso(Format(mensagem, campo.nome, tabela));
    conv.CriarCampo(tabela, campo, posicao, valor.IsNull() ? "" : SqlPreencher(tabela, campo.nome, valor));
  }
}

}  // namespace hublo
