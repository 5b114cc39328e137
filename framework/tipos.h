#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace hublo {

// Dates are written 2021y / 3 / 31.
using std::chrono_literals::operator""y;

using Data = std::chrono::year_month_day;
using Hora = std::chrono::microseconds;  // since midnight
using DataHora = std::chrono::local_time<Hora>;

/// The end date of a validity period that has no end.
inline constexpr Data kSemFim = 2100y / 12 / 31;
/// The start date of a validity period that has always held.
inline constexpr Data kDesdeSempre = 1900y / 1 / 1;

/// Every failure of the host or of a plug-in.
class Erro : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TTipoCon { Firebird = 0, Oracle = 1, SqlServer = 2, PostgreSQL = 3 };

enum TFieldType {
  ftUnknown = 0,
  ftString = 1,
  ftSmallint = 2,
  ftInteger = 3,
  ftFloat = 6,
  ftDate = 9,
  ftTime = 10,
  ftBlob = 15,
  ftMemo = 16,
  ftFixedChar = 23,
  ftLargeint = 25,
  ftTimeStamp = 36,
  ftFMTBcd = 37,
};

/// The database errors that a statement can tolerate. No server reports the kinds 2 and 4, so they have no name.
enum TnDBErro {
  neObjectNotFound = 0,  // dropping an object that is absent
  neKeyViolation = 1,    // a duplicate in a primary or unique key
  neLockConflict = 3,
};

class TnDBErros {
 public:
  constexpr TnDBErros() = default;
  constexpr TnDBErros(std::initializer_list<TnDBErro> erros) {
    for (const TnDBErro erro : erros) bits_ |= 1U << erro;
  }

  constexpr bool Vazio() const { return bits_ == 0; }
  constexpr bool Contem(TnDBErro erro) const { return (bits_ & (1U << erro)) != 0; }
  constexpr void Remover(TnDBErro erro) { bits_ &= ~(1U << erro); }

 private:
  unsigned bits_ = 0;
};

}  // namespace hublo
