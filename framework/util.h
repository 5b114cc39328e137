#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "framework/variant.h"

namespace hublo {

/// Packs the first `partes` numbers of a release such as "21.9.1.0", one to a byte, so that releases compare as
/// numbers.
std::uint32_t VerStrToLongWord(std::string_view versao, int partes);

/// Fills the placeholders %s and %d (in either case) in turn. %0:s names an argument; %% is a percent sign.
std::string FormatArgs(std::string_view formato, std::span<const Variant> argumentos);

template <class... Argumentos>
std::string Format(std::string_view formato, const Argumentos&... argumentos) {
  return FormatArgs(formato, std::initializer_list<Variant>{Variant(argumentos)...});
}

/// A complete SQL literal for the server in use, of the value's own kind.
std::string ValorParaSQL(const Variant& valor);
/// The same, of the kind that `tipo` names. An empty text gives NULL.
std::string ValorParaSQL(const Variant& valor, TFieldType tipo);

/// Lengths and cuts count characters, not bytes.
std::size_t Length(std::string_view texto);
std::string LeftStr(std::string_view texto, std::size_t caracteres);
/// Decodes Windows-1252.
std::string AnsiToUtf8(std::string_view ansi);

Data DataAtual();

}  // namespace hublo
