#include "framework/sst.h"

// Stand-ins for the application's catalogues: only the members that releases name.
namespace hublo {

template <>
std::span<const TnProcedimentosDiagnosticosEnum::Membro> TnProcedimentosDiagnosticosEnum::Membros() {
  static const Membro kMembros[] = {SemTexto(528), SemTexto(529),  SemTexto(534),  SemTexto(643),
                                    SemTexto(885), SemTexto(1093), SemTexto(1106), SemTexto(1426)};
  return kMembros;
}

template <>
std::span<const TnDoseUnidMedidaAgenteEnum::Membro> TnDoseUnidMedidaAgenteEnum::Membros() {
  static const Membro kMembros[] = {
      {TnDoseUnidMedidaAgente{6}, 6, "metro por segundo elevado a 1,75 (m/s1,75)"},
      {TnDoseUnidMedidaAgente{27}, 27, "milijoule por centímetro quadrado (mJ/cm2)"},
      {TnDoseUnidMedidaAgente{29}, 29, "milhão de partículas por decímetro cúbico (mppdc)"},
  };
  return kMembros;
}

template <>
std::span<const TnTreinamentoEnum::Membro> TnTreinamentoEnum::Membros() {
  static const Membro kMembros[] = {SemTexto(1006), SemTexto(1207)};
  return kMembros;
}

std::span<const TnFatorRiscoEnum::Membro> TnFatorRiscoEnum::Membros() {
  static const Membro kMembros[] = {
      {"01.09.003",
       "Bis (cloro metil) éter, clorometileter, (éter bis (clorometílico) ou éter metílico de clorometila), bisclorometil"},
      {"01.19.008", "Aminobifenila (4-aminodifenil)"},
      {"01.19.020", DescricaoNaoIncluida("01.19.020")},
      {"01.19.035", "Estilbenzeno (etilbenzeno)"},
      {"01.19.037", DescricaoNaoIncluida("01.19.037")},
  };
  return kMembros;
}

// No release names a member of these two catalogues, so each gets a single row.
void TnUtilConversaoSSTBase::ExecutarConversao() {
  constexpr int kCodigo = 1;
  constexpr Data kInicio = 2021y / 1 / 1;

  conv_.ExecutarSQL(Format("INSERT INTO %s (CODIGOSITUACAO, DESCRICAO, DATAINICIAL) VALUES (%d, %s, %s)",
                           tipo_ == TEnumTipoConversao::NaturezaLesao ? "NATUREZALESAOSST" : "CATSITGERADORADOENCA",
                           kCodigo, ValorParaSQL(DescricaoNaoIncluida(kCodigo)), ValorParaSQL(kInicio)));
}

}  // namespace hublo
