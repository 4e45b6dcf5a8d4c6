#include "core/text/utf16.h"

#include "core/io/code_points.h"

namespace varnel {

std::u16string ToUtf16Units(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const Utf8Char ch = Utf8CharAt(s, i);
    if (ch.length == 0) {
      out.push_back(static_cast<unsigned char>(s[i]));
      ++i;
      continue;
    }
    char32_t cp = ch.code;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += ch.length;
  }
  return out;
}

}  // namespace varnel
