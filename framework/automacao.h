#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/conv_base.h"

// What the automation product contributes to a conversion.
namespace hublo {

/// The kinds of scheduled routine. Members are written by their ordinals: TnTipoRotinaVorsane{6}.
enum class TnTipoRotinaVorsane : std::uint8_t {};

/// The statements that register one routine, to be run in this order.
struct TnQueryVorsane {
  std::string rotina;
  std::string agenda;
};

struct TnSQLOrvoVorsane {
  /// The routines that the product began with.
  static std::vector<TnQueryVorsane> AdicionarRotina();
  static std::vector<TnQueryVorsane> AdicionarRotina(std::span<const TnTipoRotinaVorsane> tipos);
};

/// The triggers through which the product watches a SQL Server database.
class IOrvoConvTrigger {
 public:
  virtual ~IOrvoConvTrigger() = default;

  /// Installs one set of them.
  virtual IOrvoConvTrigger& Aplicar(std::uint8_t conjunto) = 0;
};

class TnOrvoConvTrigger final : public IOrvoConvTrigger {
 public:
  explicit TnOrvoConvTrigger(TnDMConvBase& conv);

  IOrvoConvTrigger& Aplicar(std::uint8_t conjunto) override;
};

}  // namespace hublo
