#include "framework/filtros.h"

#include "framework/util.h"
#include "host/values/text.h"

namespace hublo {

std::string ValorParaFiltro(const Registro& linha, std::string_view campo) {
  const Variant& valor = linha.FieldByName(campo);
  return valor.IsNull() ? Format("%s IS NULL", campo) : Format("%s = %s", campo, ValorParaSQL(valor));
}

std::string FilterInterval(std::string_view campo, std::string_view valores) {
  std::vector<std::string> literals = host::Split(valores, ';');
  if (literals.empty()) return "1 = 0";
  // Digits are quoted too: against a bare number the server would convert every stored text, and fail on a word.
  for (std::string& literal : literals) literal = ValorParaSQL(literal);
  return Format("%s IN (%s)", campo, host::Join(literals, ", "));
}

}  // namespace hublo
