#pragma once

#include <span>
#include <string>
#include <string_view>

namespace hublo {

/// What a release adds to the view: `texto` goes in right behind `depoisDe`, which the view holds once.
struct Acrescimo {
  std::string_view release;
  std::string_view depoisDe;
  std::string_view texto;
};

/// `select` with the additions of the releases up to `release`, in their order. Raises for an addition whose
/// `depoisDe` the text lacks or holds more than once.
std::string Acrescentar(std::string select, std::span<const Acrescimo> acrescimos, std::string_view release);

/// The SELECT of the view FUNCIONARIO as it is from `release` (such as "21.4.0") on: each contract with its person
/// and with the latest row of each of its dated tables.
std::string SelectFuncionario(std::string_view release);

}  // namespace hublo
