#pragma once
// Whole text files: read and decoded, or encoded and saved atomically, and
// the split of a text into lines.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/text_codec.h"

namespace varnel {

// No file the program reads comes near this size; a larger one (or a device
// that never ends, such as /dev/zero) is refused instead of being read into
// memory.
inline constexpr size_t kMaxFileBytes = size_t{64} << 20;

// The bytes of the file at path; nothing when no file exists there. Throws
// FileError when the path exists but cannot be read (a folder, no access) or
// holds more than kMaxFileBytes.
std::optional<std::string> ReadFileBytes(const std::string& path);

// ReadFileBytes, decoded by DecodeFileBytes.
std::optional<DecodedText> ReadTextFile(const std::string& path);

// Encodes the UTF-8 text with EncodeFileText and saves it with
// WriteFileAtomic. Throws FileError.
void WriteTextFile(const std::string& path, std::string_view utf8);

// Lines of a text: CR LF, LF and a lone CR each end a line; a line end at the
// very end of the text adds no empty line; an empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);

// Every line followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

}  // namespace varnel
