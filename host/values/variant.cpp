#include "framework/variant.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "host/values/parse.h"
#include "host/values/text.h"

namespace hublo {
namespace {

namespace chrono = std::chrono;

[[noreturn]] void Unreadable(std::string_view text, std::string_view as) {
  throw Erro(fmt::format("\"{}\" is not {}", text, as));
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

enum class DateOrder { YearFirst, DayFirst };

Data ParseDate(std::string_view text, DateOrder order) {
  const std::string_view trimmed = host::Trim(text);
  auto parts = host::Split(trimmed.substr(0, trimmed.find(' ')), order == DateOrder::YearFirst ? '-' : '/');
  if (order == DateOrder::DayFirst) std::ranges::reverse(parts);
  if (parts.size() == 3 && parts[0].size() == 4) {
    // A part that is no number becomes 0, which no month or day can be.
    const auto year = Parse<std::uint16_t>(parts[0]);
    const Data date{chrono::year(year.value_or(0)), chrono::month(Parse<std::uint8_t>(parts[1]).value_or(0)),
                    chrono::day(Parse<std::uint8_t>(parts[2]).value_or(0))};
    if (year && *year > 0 && date.ok()) return date;  // the calendar has no year 0
  }
  Unreadable(text, "a date");
}

Hora ParseTime(std::string_view text) {
  const auto parts = host::Split(text, ':');
  if (parts.size() == 3) {
    const auto hours = Parse<unsigned>(parts[0]);
    const auto minutes = Parse<unsigned>(parts[1]);
    const auto seconds = Parse<double>(parts[2]);
    // A time past its day is no time: servers refuse 25:00:00 rather than read it as the next day.
    if (hours && *hours < 24 && minutes && *minutes < 60 && seconds && *seconds >= 0 && *seconds < 60) {
      return chrono::hours(*hours) + chrono::minutes(*minutes) +
             chrono::round<Hora>(chrono::duration<double>(*seconds));
    }
  }
  Unreadable(text, "a time");
}

DataHora ParseDateTime(std::string_view text, DateOrder order) {
  const auto blank = text.find(' ');
  const Hora time = blank == std::string_view::npos ? Hora() : ParseTime(text.substr(blank + 1));
  return chrono::local_days(ParseDate(text, order)) + time;
}

struct ToText {
  std::string operator()(std::monostate /*null*/) const { return {}; }
  std::string operator()(std::int64_t number) const { return fmt::to_string(number); }
  std::string operator()(double number) const { return fmt::to_string(number); }
  std::string operator()(const Decimal& number) const { return number.digitos; }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const Expressao& expression) const { return expression.sql; }

  std::string operator()(Data date) const {
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
  }

  std::string operator()(Hora time) const {
    const chrono::hh_mm_ss parts(time);
    std::string text = fmt::format("{:02}:{:02}:{:02}.{:06}", parts.hours().count(), parts.minutes().count(),
                                   parts.seconds().count(), parts.subseconds().count());
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  std::string operator()(DataHora instant) const {
    const auto day = chrono::floor<chrono::days>(instant);
    return (*this)(Data(day)) + " " + (*this)(instant - day);
  }
};

std::optional<std::int64_t> WholeNumber(const Variant& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value.Valor())) return *number;
  const std::string text = value.AsString();
  std::string_view digits = host::Trim(text);
  const auto point = digits.find('.');
  if (point != std::string_view::npos && digits.find_first_not_of('0', point + 1) == std::string_view::npos) {
    digits = digits.substr(0, point);
  }
  return host::ParseInteger(digits);
}

}  // namespace

Variant::Variant(const char* texto) : conteudo_(std::string(texto)) {}
Variant::Variant(std::string_view texto) : conteudo_(std::string(texto)) {}
Variant::Variant(std::string texto) : conteudo_(std::move(texto)) {}
Variant::Variant(const Variant& outro) = default;
Variant::Variant(Variant&& outro) noexcept = default;
Variant& Variant::operator=(const Variant& outro) = default;
Variant& Variant::operator=(Variant&& outro) noexcept = default;
Variant::~Variant() = default;

std::int64_t Variant::AsInteger() const {
  if (IsNull()) return 0;
  if (const auto number = WholeNumber(*this)) return *number;
  Unreadable(AsString(), "an integer");
}

double Variant::AsFloat() const {
  if (IsNull()) return 0;
  if (const auto number = Parse<double>(host::Trim(AsString()))) return *number;
  Unreadable(AsString(), "a number");
}

std::string Variant::AsString() const {
  return std::visit(ToText{}, conteudo_);
}

Data Variant::AsDate() const {
  return Data(chrono::floor<chrono::days>(AsDateTime()));
}

DataHora Variant::AsDateTime() const {
  if (const auto* instant = std::get_if<DataHora>(&conteudo_)) return *instant;
  if (const auto* date = std::get_if<Data>(&conteudo_)) {
    if (!date->ok()) Unreadable(AsString(), "a date");
    return chrono::local_days(*date);
  }
  return ParseDateTime(host::Trim(AsString()), DateOrder::DayFirst);
}

std::int64_t VarToIntDef(const Variant& valor, std::int64_t padrao) {
  return WholeNumber(valor).value_or(padrao);
}

Data ConvertStrToDate(std::string_view texto) {
  return ParseDate(texto, DateOrder::DayFirst);
}

namespace host {

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  return Parse<std::int64_t>(text);
}

bool IsDecimal(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return text.find_first_not_of("0123456789.") == std::string_view::npos && std::ranges::count(text, '.') <= 1 &&
         text.find_first_not_of('.') != std::string_view::npos;
}

Variant ParseServerText(std::string_view text, TFieldType type) {
  switch (type) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftFMTBcd:
      if (const auto integer = ParseInteger(text)) return *integer;
      return Decimal{std::string(text)};
    case ftFloat:
      return Variant(text).AsFloat();
    case ftDate:
      return ParseDate(text, DateOrder::YearFirst);
    case ftTime:
      return ParseTime(text);
    case ftTimeStamp:
      return ParseDateTime(text, DateOrder::YearFirst);
    case ftFixedChar:
      return text.substr(0, text.find_last_not_of(' ') + 1);
    default:
      return text;
  }
}

}  // namespace host
}  // namespace hublo
