#pragma once

#include <string>
#include <string_view>

namespace hublo {

/// The SELECT of the view FUNCIONARIO as it is from `release` (such as "21.4.0") on: each contract with its person
/// and with the latest row of each of its dated tables.
std::string SelectFuncionario(std::string_view release);

}  // namespace hublo
