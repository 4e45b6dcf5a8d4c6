#pragma once
// Character positions in UTF-8 text. The file formats count characters, not
// bytes ("a field of exactly 10 characters").

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace varnel {

// Number of characters (code points); an invalid byte counts as one.
size_t CharCount(std::string_view utf8);

// The characters [pos, pos + count) of the text (fewer at its end).
std::string CharSubstr(std::string_view utf8, size_t pos, size_t count);

// The first max_chars characters of the text.
std::string_view CharPrefix(std::string_view utf8, size_t max_chars);

// The character at text[i] when a valid UTF-8 sequence starts there; length
// 0 for a byte that starts none (a stray or cut-short byte, an overlong
// form, a surrogate, a code point beyond U+10FFFF).
struct Utf8Char {
  char32_t code = 0;
  size_t length = 0;
};
Utf8Char Utf8CharAt(std::string_view text, size_t i);

// The end of the run of ASCII bytes (characters of one byte) that starts at
// text[i]: text.size() when the rest is ASCII. Data files are mostly ASCII,
// and their readers and writers pass over such runs at once.
inline size_t AsciiRunEnd(std::string_view text, size_t i) {
  const auto end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(std::min(i, text.size())), text.end(),
                                [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return static_cast<size_t>(end - text.begin());
}

// Calls visit(ch, i) for the character at each position i in turn; a byte
// that starts no valid sequence is visited alone, with length 0.
template <typename Visit>
void ForEachUtf8Char(std::string_view text, Visit visit) {
  for (size_t i = 0; i < text.size();) {
    const Utf8Char ch = Utf8CharAt(text, i);
    visit(ch, i);
    i += ch.length ? ch.length : 1;
  }
}

// The text with each byte that starts no valid sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace varnel
