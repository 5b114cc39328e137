#include "conversion/shared/copia.h"

#include <vector>

namespace hublo {
void CopiarCampos(TnDMConvBase& conv, std::string_view origem, std::string_view destino,
                  std::initializer_list<std::string_view> chave, std::initializer_list<std::string_view> campos) {
  std::string mesmaChave;
  for (const auto campo : chave) mesmaChave += Format(" AND O.%0:s = %1:s.%0:s", campo, destino);

  EmTransacao(conv, [&] {
    std::vector<std::string_view> colunas(chave);
    std::vector<std::string> algumValor;
    for (const auto campo : campos) {
      if (!conv.TabelaCampoExiste(origem, campo)) continue;
      const std::string valor =
          Format("(SELECT O.%0:s FROM %1:s O WHERE O.%0:s IS NOT NULL%2:s)", campo, origem, mesmaChave);
      conv.ExecutarSQL(Format("UPDATE %0:s SET %1:s = %2:s WHERE EXISTS %2:s", destino, campo, valor));
      colunas.push_back(campo);
      algumValor.push_back(Format("O.%s IS NOT NULL", campo));
    }
    if (algumValor.empty()) return;
    // A value whose row `destino` lacks would be dropped with its field: the row is created for it, where the
    // releases' own rule copies into existing rows only.
    conv.ExecutarSQL(Format(
        "INSERT INTO %0:s (%1:s) SELECT %2:s FROM %3:s O WHERE (%4:s) AND NOT EXISTS (SELECT 1 FROM %0:s WHERE 1 = 1%5:s)",
        destino, Juntar(colunas), Juntar(colunas, ", ", [](std::string_view campo) { return Format("O.%s", campo); }),
        origem, Juntar(algumValor, " OR "), mesmaChave));
  });
}

}  // namespace hublo
