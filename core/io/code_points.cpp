#include "core/io/code_points.h"

namespace varnel {
namespace {

// Length of the character starting at text[i].
size_t CharLen(std::string_view text, size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  size_t len = 1;
  if (c >= 0xF0 && c < 0xF8) {
    len = 4;
  } else if (c >= 0xE0) {
    len = (c < 0xF0) ? 3 : 1;
  } else if (c >= 0xC0) {
    len = 2;
  }
  if (i + len > text.size()) return 1;
  for (size_t k = 1; k < len; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  }
  return len;
}

// Byte offset of character n (text.size() when the text is shorter).
size_t ByteOffset(std::string_view text, size_t n) {
  size_t i = 0;
  while (n > 0 && i < text.size()) {
    i += CharLen(text, i);
    --n;
  }
  return i;
}

}  // namespace

Utf8Char Utf8CharAt(std::string_view text, size_t i) {
  if (i >= text.size()) return {};
  const auto c = static_cast<unsigned char>(text[i]);
  size_t len = 0;
  char32_t code = 0;
  char32_t least = 0;
  if (c < 0x80) {
    return {c, 1};
  } else if ((c & 0xE0) == 0xC0) {
    len = 2;
    code = c & 0x1F;
    least = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3;
    code = c & 0x0F;
    least = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4;
    code = c & 0x07;
    least = 0x10000;
  } else {
    return {};
  }
  if (i + len > text.size()) return {};
  for (size_t k = 1; k < len; ++k) {
    const auto cc = static_cast<unsigned char>(text[i + k]);
    if ((cc & 0xC0) != 0x80) return {};
    code = (code << 6) | (cc & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, len};
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachUtf8Char(text, [&](const Utf8Char& ch, size_t i) {
    if (ch.length == 0) {
      out += "\xEF\xBF\xBD";
    } else {
      out.append(text.substr(i, ch.length));
    }
  });
  return out;
}

size_t CharCount(std::string_view utf8) {
  size_t count = 0;
  for (size_t i = 0; i < utf8.size(); i += CharLen(utf8, i)) ++count;
  return count;
}

std::string CharSubstr(std::string_view utf8, size_t pos, size_t count) {
  const size_t begin = ByteOffset(utf8, pos);
  const size_t end = begin + ByteOffset(utf8.substr(begin), count);
  return std::string(utf8.substr(begin, end - begin));
}

std::string_view CharPrefix(std::string_view utf8, size_t max_chars) {
  // Every character takes a byte at least: a text no longer in bytes is
  // whole, and is not walked (every value read from a file comes here).
  if (utf8.size() <= max_chars) return utf8;
  return utf8.substr(0, ByteOffset(utf8, max_chars));
}

}  // namespace varnel
