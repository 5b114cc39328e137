#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util.h"

namespace hublo {

/// Stands in for an official text that we do not have. It never replaces a text already stored.
inline constexpr std::string_view kSemDescricaoOficial = "(descrição oficial não incluída)";

/// The code followed by that mark.
inline std::string DescricaoNaoIncluida(const Variant& codigo) {
  return Format("%s %s", codigo, kSemDescricaoOficial);
}

/// False for such a stand-in.
inline bool EhDescricaoOficial(std::string_view texto) {
  return !texto.ends_with(kSemDescricaoOficial);
}

enum TnTypeInfo { tiValor = 0, tiTexto = 1 };

/// The stored codes and the texts of one of the application's enumerations. The host supplies Membros.
template <class Enum>
class TnEnumTipo {
 public:
  struct Membro {
    Enum membro;
    int codigo;
    std::string texto;
  };

  static std::span<const Membro> Membros();

  static int EnumToValue(Enum membro) { return Procurar(membro).codigo; }
  static const std::string& EnumToText(Enum membro) { return Procurar(membro).texto; }

  static std::string ValorParaSQL(Enum membro, TnTypeInfo info) {
    return info == tiValor ? hublo::ValorParaSQL(EnumToValue(membro)) : hublo::ValorParaSQL(EnumToText(membro));
  }

  /// A parenthesised list, for IN.
  static std::string ValorParaSQL(std::initializer_list<Enum> membros, TnTypeInfo info) {
    std::string lista;
    for (const Enum membro : membros) lista += (lista.empty() ? "" : ", ") + ValorParaSQL(membro, info);
    return "(" + lista + ")";
  }

 private:
  /// A member of which only the ordinal is known, which then serves as its code.
  static Membro SemTexto(int ordinal) { return {static_cast<Enum>(ordinal), ordinal, DescricaoNaoIncluida(ordinal)}; }

  static const Membro& Procurar(Enum procurado) {
    for (const Membro& membro : Membros()) {
      if (membro.membro == procurado) return membro;
    }
    throw Erro(Format("the enumeration has no member %d", procurado));
  }
};

enum class TnNaoSim { Nao = 0, Sim = 1 };
using TnNaoSimEnum = TnEnumTipo<TnNaoSim>;
template <>
std::span<const TnNaoSimEnum::Membro> TnNaoSimEnum::Membros();

/// Yes and no as one-character columns hold them.
struct TnDicSimNaoHelper {
  static constexpr std::string_view AsString(TnNaoSim valor) { return valor == TnNaoSim::Sim ? "1" : "0"; }
};

}  // namespace hublo
