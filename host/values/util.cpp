#include "framework/util.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/platform/clock.h"
#include "host/values/parse.h"
#include "host/values/text.h"

namespace hublo {
namespace {

bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

}  // namespace

std::uint32_t VerStrToLongWord(std::string_view versao, int partes) {
  const auto numbers = host::Split(versao, '.');
  std::uint32_t packed = 0;
  for (int i = 0; i < partes; ++i) {
    const auto number = std::cmp_less(i, numbers.size()) ? host::ParseInteger(numbers[i]) : std::nullopt;
    if (!number || !std::in_range<std::uint8_t>(*number)) throw Erro(fmt::format("\"{}\" is not a release", versao));
    packed = packed << 8U | static_cast<std::uint32_t>(*number);
  }
  return packed;
}

std::string FormatArgs(std::string_view formato, std::span<const Variant> argumentos) {
  const auto invalid = [&] { return Erro(fmt::format("format \"{}\" does not fit its arguments", formato)); };
  std::string result;
  std::size_t next = 0;
  std::string_view rest = formato;
  for (auto percent = rest.find('%'); percent != std::string_view::npos; percent = rest.find('%')) {
    result += rest.substr(0, percent);
    rest.remove_prefix(percent + 1);
    if (const auto digits = rest.find_first_not_of("0123456789"); digits < rest.size() && rest[digits] == ':') {
      next = static_cast<std::size_t>(host::ParseInteger(rest.substr(0, digits)).value_or(0));
      rest.remove_prefix(digits + 1);
    }
    if (rest.empty()) throw invalid();
    const char kind = rest.front();
    rest.remove_prefix(1);
    if (kind == '%') {
      result += '%';
    } else if (next < argumentos.size() && (kind == 's' || kind == 'S')) {
      result += argumentos[next++].AsString();
    } else if (next < argumentos.size() && (kind == 'd' || kind == 'D')) {
      result += fmt::to_string(argumentos[next++].AsInteger());
    } else {
      throw invalid();
    }
  }
  return result += rest;
}

std::size_t Length(std::string_view texto) {
  return static_cast<std::size_t>(std::ranges::count_if(texto, StartsCharacter));
}

std::string LeftStr(std::string_view texto, std::size_t caracteres) {
  std::size_t seen = 0;
  const auto* end =
      std::ranges::find_if(texto, [&](char byte) { return StartsCharacter(byte) && seen++ == caracteres; });
  return {texto.begin(), end};
}

Data DataAtual() {
  return Variant(host::Now()).AsDate();
}

}  // namespace hublo
