#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "framework/tipos.h"

namespace hublo {

/// An exact number, such as "12.50".
struct Decimal {
  std::string digitos;
};

/// SQL that stands for a value and goes into a statement as it is, such as a generator's next value.
struct Expressao {
  std::string sql;
};

inline constexpr std::nullopt_t Null = std::nullopt;

/// A value on its way to or from the database.
class Variant {
 public:
  using Conteudo =
      std::variant<std::monostate, std::int64_t, double, Decimal, std::string, Data, Hora, DataHora, Expressao>;

  Variant() = default;
  Variant(std::nullopt_t /*null*/) {}
  template <class T>
  requires(std::integral<T> || std::is_enum_v<T>) Variant(T inteiro) : conteudo_(static_cast<std::int64_t>(inteiro)) {}
  Variant(bool) = delete;  // yes/no columns hold the texts "0" and "1"
  Variant(char) = delete;
  Variant(double numero) : conteudo_(numero) {}
  Variant(Decimal numero) : conteudo_(std::move(numero)) {}
  Variant(const char* texto);
  Variant(std::string_view texto);
  Variant(std::string texto);
  Variant(Data data) : conteudo_(data) {}
  Variant(Hora hora) : conteudo_(hora) {}
  Variant(DataHora instante) : conteudo_(instante) {}
  Variant(Expressao expressao) : conteudo_(std::move(expressao)) {}
  template <class T>
  Variant(const std::optional<T>& valor) : Variant(valor ? Variant(*valor) : Variant()) {}

  // Out of line: row tables hold thousands of values, and inlining these doubles their compile time.
  Variant(const Variant& outro);
  Variant(Variant&& outro) noexcept;
  Variant& operator=(const Variant& outro);
  Variant& operator=(Variant&& outro) noexcept;
  ~Variant();

  bool IsNull() const { return std::holds_alternative<std::monostate>(conteudo_); }
  const Conteudo& Valor() const { return conteudo_; }

  /// Null reads as 0. Raises for anything that is not a whole number.
  std::int64_t AsInteger() const;
  /// Null reads as 0.
  double AsFloat() const;
  /// Null reads as the empty text; dates and times as ISO 8601.
  std::string AsString() const;
  /// Null raises, since no date can stand for it. A text is read as dd/mm/yyyy.
  Data AsDate() const;
  DataHora AsDateTime() const;

 private:
  Conteudo conteudo_;
};

/// The value as an integer, or `padrao` when it is null or no integer.
std::int64_t VarToIntDef(const Variant& valor, std::int64_t padrao);

/// Reads dd/mm/yyyy, ignoring a time of day behind it.
Data ConvertStrToDate(std::string_view texto);

}  // namespace hublo
