#include "conversion/shared/copia.h"

namespace hublo {

void CopiarCampos(TnDMConvBase& conv, std::string_view origem, std::string_view destino,
                  std::initializer_list<std::string_view> chave, std::initializer_list<std::string_view> campos) {
  std::string mesmaChave;
  for (const auto campo : chave) mesmaChave += Format(" AND O.%0:s = %1:s.%0:s", campo, destino);

  EmTransacao(conv, [&] {
    for (const auto campo : campos) {
      if (!conv.TabelaCampoExiste(origem, campo)) continue;
      const std::string valor =
          Format("(SELECT O.%0:s FROM %1:s O WHERE O.%0:s IS NOT NULL%2:s)", campo, origem, mesmaChave);
      conv.ExecutarSQL(Format("UPDATE %0:s SET %1:s = %2:s WHERE EXISTS %2:s", destino, campo, valor));
    }
  });
}

}  // namespace hublo
