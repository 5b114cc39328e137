#pragma once

#include <string>

namespace hublo {

/// The settings of this installation.
struct TnConfig {
  /// Whether SQL Server databases still have a 32-bit INSSCOMP.CODIGOINSSCOMP, which must be widened.
  bool ampliarCodigoInssComp;
  /// The captcha service before and after it moved; empty when not set.
  std::string urlAntigaDoCaptcha;
  std::string urlNovaDoCaptcha;
};

TnConfig nConfig();

}  // namespace hublo
