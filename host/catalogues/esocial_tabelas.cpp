#include "framework/esocial_tabelas.h"

// Stand-ins for the application's tables: only the members that releases name.
namespace hublo {

template <>
std::span<const TneSocialFaseamentoEnum::Membro> TneSocialFaseamentoEnum::Membros() {
  static const Membro kMembros[] = {SemTexto(1), SemTexto(2), SemTexto(3), SemTexto(4), SemTexto(5),
                                    SemTexto(6), SemTexto(7), SemTexto(8), SemTexto(9)};
  return kMembros;
}

// eSocial table 18 in its own order, after a first member without a code; the table has no 02, 04, 09 or 32. The four
// that a release ends are the reasons that layout S-1.0 withdrew on 2021-07-18.
template <>
std::span<const TnEsocialAfastamentoEnum::Membro> TnEsocialAfastamentoEnum::Membros() {
  static const Membro kMembros[] = {
      {TneSocialAfastamento{6}, 8,
       "Afastamento do empregado para participar de atividade do Conselho Curador do FGTS - art. 65, §6º, Dec. 99.684/90 (Regulamento do FGTS)"},
      {TneSocialAfastamento{20}, 23,
       "Mandato Eleitoral - Afastamento temporário para o exercício de mandato eleitoral, com remuneração"},
      {TneSocialAfastamento{27}, 30, "Suspensão disciplinar - CLT, art. 474"},
      {TneSocialAfastamento{29}, 33, "Licença Maternidade - de 180 dias, Lei 13.301/2016"},
      {TneSocialAfastamento::SuspensaoDoContrato, 37,
       "Suspensão temporária do contrato de trabalho nos termos do Programa Emergencial de Manutenção do Emprego e da Renda"},
  };
  return kMembros;
}

}  // namespace hublo
