#pragma once

#include <string>
#include <string_view>

namespace hublo {

/// Builds the statement that puts the rows of a SELECT into a table. A stored row that matches one is left alone. The
/// SELECT must not give two rows with the same key.
struct TMergeUpsert {
  std::string_view tabela;
  std::string_view alias;
  std::string_view campos;
  std::string select;
  std::string_view aliasDoSelect;
  /// Matches a row of the SELECT with a stored row, through the two aliases.
  std::string_view condicao;
  /// In the order of `campos`.
  std::string_view valores;

  std::string toSQL() const;
};

}  // namespace hublo
