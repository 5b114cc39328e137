#include <cmath>

#include "framework/util.h"
#include "host/conversion/session.h"
#include "host/values/parse.h"
#include "host/values/text.h"

namespace hublo {
namespace {

template <class T>
bool Holds(const Variant& value) {
  return std::holds_alternative<T>(value.Valor());
}

/// Behind a minus sign a bare negative number would make "--", which begins a comment.
std::string Bracketed(std::string number) {
  return number.starts_with('-') ? "(" + number + ")" : number;
}

std::string NumberLiteral(const Variant& value) {
  std::string text(host::Trim(value.AsString()));
  if (Holds<double>(value) ? std::isfinite(value.AsFloat()) : host::IsDecimal(text)) return Bracketed(text);
  throw Erro(Format("\"%s\" is not a number", value));
}

std::string TemporalLiteral(TFieldType kind, const Variant& value) {
  return host::Session::Current().dialect.TemporalLiteral(kind, value.AsString());
}

Hora TimeOfDay(const Variant& value) {
  if (Holds<Hora>(value)) return std::get<Hora>(value.Valor());
  if (Holds<std::string>(value)) return TimeOfDay(host::ParseServerText(value.AsString(), ftTime));
  return value.AsDateTime() - std::chrono::local_days(value.AsDate());
}

}  // namespace

std::string ValorParaSQL(const Variant& valor) {
  if (Holds<std::string>(valor)) return host::Quoted(valor.AsString(), '\'');
  if (Holds<Data>(valor)) return ValorParaSQL(valor, ftDate);
  if (Holds<Hora>(valor)) return ValorParaSQL(valor, ftTime);
  if (Holds<DataHora>(valor)) return ValorParaSQL(valor, ftTimeStamp);
  return ValorParaSQL(valor, ftFMTBcd);
}

std::string ValorParaSQL(const Variant& valor, TFieldType tipo) {
  if (Holds<Expressao>(valor)) return valor.AsString();
  if (valor.AsString().empty()) return "NULL";
  switch (tipo) {
    case ftUnknown:
      return ValorParaSQL(valor);
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
      return Bracketed(std::to_string(valor.AsInteger()));
    case ftFloat:
    case ftFMTBcd:
      return NumberLiteral(valor);
    case ftDate:
      return TemporalLiteral(tipo, valor.AsDate());
    case ftTime:
      return TemporalLiteral(tipo, TimeOfDay(valor));
    case ftTimeStamp:
      return TemporalLiteral(tipo, valor.AsDateTime());
    default:
      return host::Quoted(valor.AsString(), '\'');
  }
}

}  // namespace hublo
