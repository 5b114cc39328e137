#pragma once

#include "conversion/contract/vocabulario.h"

namespace hublo {

/// Announces and creates a foreign key whose rows go with their parent.
inline void CriarChaveEmCascata(TnDMConvBase& conv, std::string_view tabela, std::string_view nome,
                                std::string_view campos, std::string_view tabelaPai) {
  conv.IncProgresso(Format("Criando FK %s...", nome));
  conv.CriarCONSTRAINTS(tabela, nome, campos, tabelaPai, MesmosCampos, Cascade);
}

}  // namespace hublo
