#include "framework/esocial_tabelas.h"

// Stand-ins for the application's tables: only the members that releases name.
namespace hublo {

template <>
std::span<const TneSocialFaseamentoEnum::Membro> TneSocialFaseamentoEnum::Membros() {
  static const Membro kMembros[] = {SemTexto(1), SemTexto(2), SemTexto(3), SemTexto(4), SemTexto(5),
                                    SemTexto(6), SemTexto(7), SemTexto(8), SemTexto(9)};
  return kMembros;
}

template <>
std::span<const TnEsocialAfastamentoEnum::Membro> TnEsocialAfastamentoEnum::Membros() {
  static const Membro kMembros[] = {SemTexto(6),
                                    SemTexto(20),
                                    SemTexto(27),
                                    SemTexto(29),
                                    {TneSocialAfastamento::SuspensaoDoContrato, 37, DescricaoNaoIncluida(37)}};
  return kMembros;
}

}  // namespace hublo
