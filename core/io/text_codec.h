#pragma once
// The encodings of the files the program shares with the Windows version.
// Files are written in CP932 (Shift-JIS as Windows uses it); a text that CP932
// cannot carry unchanged is written whole as UTF-16LE with a byte order mark,
// which the Windows version reads as well. Reading also accepts UTF-8 and
// UTF-16 with their byte order marks, and UTF-8 without one, which is what
// editors and scripts on Linux write. Text inside the program is UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace varnel {

// kUtf8 is UTF-8 without a byte order mark; a file of ASCII alone counts as
// kCp932.
enum class TextEncoding { kCp932, kUtf8, kUtf8Bom, kUtf16LeBom, kUtf16BeBom };

struct DecodedText {
  std::string text;  // UTF-8, byte order mark removed
  TextEncoding encoding = TextEncoding::kCp932;
  // The line (from 1, as SplitLines counts them) of the first bytes that
  // were not valid in the encoding and were read as U+FFFD; 0 when every
  // byte was read as a character.
  size_t first_bad_line = 0;
};

// Decodes file contents. A byte order mark names the encoding. Without one,
// a file that is valid UTF-8 and holds a character beyond U+07FF (Japanese
// text does) is UTF-8: Japanese text in CP932 is essentially never valid
// UTF-8. So is valid UTF-8 that CP932 cannot read. Anything else is CP932:
// ASCII, and bytes valid in both whose UTF-8 reading has only characters up
// to U+07FF (half-width katakana in CP932 may pair up so; reading CP932
// saves such a file back byte for byte). Bytes that fit neither are read in
// the one of the two that reads more of them. Bytes that are not valid in
// the encoding chosen become U+FFFD and first_bad_line tells where;
// decoding never fails.
DecodedText DecodeFileBytes(std::string_view bytes);

// The CP932 bytes of a UTF-8 text, or nothing when a character has no CP932
// form or would read back as a different character.
std::optional<std::string> EncodeCp932(std::string_view utf8);

// UTF-16LE with its byte order mark. Invalid UTF-8 bytes become U+FFFD.
std::string EncodeUtf16LeBom(std::string_view utf8);

// What a file of this text holds: CP932 when the whole text survives it and
// the bytes read back as CP932 (not as UTF-8), otherwise UTF-16LE with a
// byte order mark.
std::string EncodeFileText(std::string_view utf8);

}  // namespace varnel
