/*
 * Builds the configuration anew from the host's settings at each call; an unset captcha address
 * becomes empty text.
 */
#include "framework/config.h"

#include "host/platform/environment.h"

namespace hublo {

TnConfig nConfig() {
  return {.ampliarCodigoInssComp = host::Switch("HUBLODB_WIDEN_INSSCOMP"),
          .urlAntigaDoCaptcha = host::Setting(kConfigUrlAntigaDoCaptcha).value_or(""),
          .urlNovaDoCaptcha = host::Setting(kConfigUrlNovaDoCaptcha).value_or("")};
}

}  // namespace hublo
