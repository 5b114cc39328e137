#pragma once

#include "framework/conv_base.h"

namespace hublo {

/// Writes the automation product's catalogue of socket errors, ORVOERROSOQUETE, in a transaction of its own. Stored
/// rows take the current name and description, and keep their guidance.
class TnOrvoErroSoqueteConversao {
 public:
  explicit TnOrvoErroSoqueteConversao(TnDMConvBase& conv) : conv_(conv) {}

  void ExecutarConversao();
  void ExecutarConversaoUpdate() { ExecutarConversao(); }

 private:
  TnDMConvBase& conv_;
};

}  // namespace hublo
