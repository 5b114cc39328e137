#pragma once

#include "framework/conv_base.h"
#include "framework/enum_tipo.h"

// The catalogues of occupational safety and health. Members are written by their ordinals:
// TnProcedimentosDiagnosticos{528}.
namespace hublo {

/// The procedures of a medical examination.
enum class TnProcedimentosDiagnosticos {};
using TnProcedimentosDiagnosticosEnum = TnEnumTipo<TnProcedimentosDiagnosticos>;
template <>
std::span<const TnProcedimentosDiagnosticosEnum::Membro> TnProcedimentosDiagnosticosEnum::Membros();

/// The units in which exposure to an agent is measured.
enum class TnDoseUnidMedidaAgente {};
using TnDoseUnidMedidaAgenteEnum = TnEnumTipo<TnDoseUnidMedidaAgente>;
template <>
std::span<const TnDoseUnidMedidaAgenteEnum::Membro> TnDoseUnidMedidaAgenteEnum::Membros();

/// The trainings that are reported to eSocial.
enum class TnTreinamento {};
using TnTreinamentoEnum = TnEnumTipo<TnTreinamento>;
template <>
std::span<const TnTreinamentoEnum::Membro> TnTreinamentoEnum::Membros();

/// The risk factors, whose codes are texts such as "01.09.003".
struct TnFatorRiscoEnum {
  struct Membro {
    std::string_view codigo;
    std::string texto;
  };

  static std::span<const Membro> Membros();
};

/// Which catalogue a conversion fills: CATSITGERADORADOENCA or NATUREZALESAOSST.
enum class TEnumTipoConversao { SituacaoGeradoraDoenca = 0, NaturezaLesao = 1 };

class TnUtilConversaoSSTBase {
 public:
  TnUtilConversaoSSTBase(TEnumTipoConversao tipo, TnDMConvBase& conv) : tipo_(tipo), conv_(conv) {}

  /// Fills the empty catalogue, in the caller's transaction.
  void ExecutarConversao();

 private:
  TEnumTipoConversao tipo_;
  TnDMConvBase& conv_;
};

}  // namespace hublo
