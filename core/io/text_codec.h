#pragma once
// The encodings of the files the program shares with the Windows version.
// Files are written in CP932 (Shift-JIS as Windows uses it); a text that CP932
// cannot carry unchanged is written whole as UTF-16LE with a byte order mark,
// which the Windows version reads as well. Reading also accepts UTF-8 and
// UTF-16 with their byte order marks. Text inside the program is UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace varnel {

enum class TextEncoding { kCp932, kUtf8Bom, kUtf16LeBom, kUtf16BeBom };

struct DecodedText {
  std::string text;  // UTF-8, byte order mark removed
  TextEncoding encoding = TextEncoding::kCp932;
};

// Decodes file contents, choosing the encoding by the byte order mark (CP932
// when there is none). Bytes that are not valid in that encoding become
// U+FFFD; decoding never fails.
DecodedText DecodeFileBytes(std::string_view bytes);

// The CP932 bytes of a UTF-8 text, or nothing when a character has no CP932
// form or would read back as a different character.
std::optional<std::string> EncodeCp932(std::string_view utf8);

// UTF-16LE with its byte order mark. Invalid UTF-8 bytes become U+FFFD.
std::string EncodeUtf16LeBom(std::string_view utf8);

// What a file of this text holds: CP932 when the whole text survives it,
// otherwise UTF-16LE with a byte order mark.
std::string EncodeFileText(std::string_view utf8);

}  // namespace varnel
