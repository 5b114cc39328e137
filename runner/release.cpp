#include "runner/release.h"

#include "framework/util.h"

namespace hublo::runner {

Release::Release(std::string_view text) : packed_(VerStrToLongWord(text, 3) << 8U) {
  if (text != Text() && text != Text() + ".0") throw Erro(Format("\"%s\" is not a release", text));
}

std::string Release::Text() const {
  return Format("%d.%d.%d", packed_ >> 24U, packed_ >> 16U & 0xFFU, packed_ >> 8U & 0xFFU);
}

}  // namespace hublo::runner
