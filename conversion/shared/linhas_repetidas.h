#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Rows that will share a key once it has lost some of its fields.
namespace hublo {

/// The condition met by every row of `tabela` but the first of those that agree in `novaChave`. The fields that leave
/// the key, none of them null, say which is the first.
std::string SqlLinhaRepetida(std::string_view tabela, std::initializer_list<std::string_view> novaChave,
                             std::initializer_list<std::string_view> camposQueSaem);

}  // namespace hublo
