#include "framework/util.h"

namespace hublo {

std::string AnsiToUtf8(std::string_view ansi) {
  // The only bytes in which Windows-1252 differs from Unicode's first 256 characters, from 0x80 on.
  static constexpr std::u16string_view kOwn = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
  static_assert(kOwn.size() == 0x20);

  std::string utf8;
  const auto put = [&](unsigned byte) { utf8 += static_cast<char>(byte); };
  for (const char c : ansi) {
    const unsigned byte = static_cast<unsigned char>(c);
    const unsigned point = byte >= 0x80 && byte < 0xA0 ? kOwn[byte - 0x80] : byte;
    if (point < 0x80) {
      put(point);
      continue;
    }
    if (point < 0x800) {
      put(0xC0 | point >> 6);
    } else {
      put(0xE0 | point >> 12);
      put(0x80 | (point >> 6 & 0x3F));
    }
    put(0x80 | (point & 0x3F));
  }
  return utf8;
}

}  // namespace hublo
