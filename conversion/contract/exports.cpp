#include <cstdint>

#include "conversion/contract/step.h"

namespace hublo {
extern "C" {

std::uint32_t Anterior() {
  return VerStrToLongWord(kStep.anterior, 4);
}

void Converter(TnDMConvBase& conv) {
  conv.ConfigurarProgresso(0, 0);
  conv.ProgressoConfigurado = true;
  for (const auto grupo : kStep.grupos) grupo(conv);
}

// No release corrects a report, but the application looks this up in every plug-in.
void CorrigirRelatorio(std::int32_t /*unused*/, const char* /*unused*/, const char* /*unused*/,
                       std::int32_t /*unused*/) {}
}
}  // namespace hublo
