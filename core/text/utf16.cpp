/*
 * Converts UTF-8 text into UTF-16 code units.
 */
#include "core/text/utf16.h"

#include "core/io/code_points.h"

namespace varnel {

std::u16string ToUtf16Units(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  ForEachUtf8Char(s, [&](const Utf8Char& ch, size_t i) {
    // A byte that does not decode (length 0) becomes one unit with the byte's own value.
    if (ch.length == 0) {
      out.push_back(static_cast<unsigned char>(s[i]));
    } else if (ch.code >= 0x10000) {
      // Code points above U+FFFF become a surrogate pair: U+1F600 gives D83D DE00.
      const char32_t cp = ch.code - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(ch.code));
    }
  });
  return out;
}

}  // namespace varnel
