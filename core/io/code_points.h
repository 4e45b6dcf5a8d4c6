#pragma once
// Character positions in UTF-8 text. The file formats count characters, not
// bytes ("a field of exactly 10 characters").

#include <string>
#include <string_view>

namespace varnel {

// Number of characters (code points); an invalid byte counts as one.
size_t CharCount(std::string_view utf8);

// The characters [pos, pos + count) of the text (fewer at its end).
std::string CharSubstr(std::string_view utf8, size_t pos, size_t count);

// The first max_chars characters of the text.
std::string_view CharPrefix(std::string_view utf8, size_t max_chars);

}  // namespace varnel
