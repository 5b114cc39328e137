#pragma once

#include <string>

namespace hublo {

/// Where this installation keeps the captcha service's addresses, for a message that asks for them.
inline constexpr const char* kConfigUrlAntigaDoCaptcha = "HUBLODB_CAPTCHA_OLD_URL";
inline constexpr const char* kConfigUrlNovaDoCaptcha = "HUBLODB_CAPTCHA_NEW_URL";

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
