#pragma once
// Whole text files: read and decoded, or encoded and saved atomically, and
// the split of a text into lines.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/file_error.h"
#include "core/io/text_codec.h"

namespace varnel {

// No file the program reads comes near this size; a larger one (or a device
// that never ends, such as /dev/zero) is refused instead of being read into
// memory.
inline constexpr size_t kMaxFileBytes = size_t{64} << 20;

// Nor does any come near this many lines (a full data file has some twelve
// thousand). Every line costs memory of its own, so a file of little more
// than line ends would cost many times its size: more lines are refused,
// when reading and when saving alike.
inline constexpr size_t kMaxFileLines = size_t{1} << 20;

// The number of lines SplitLines finds in the text.
size_t CountLines(std::string_view text);

// Throws FileError naming path when the text has more than kMaxFileLines
// lines (FileReason::TooManyLines).
void CheckLineCount(const std::string& path, std::string_view text, FileAction action);

// The bytes of the file at path; nothing when no file exists there. Throws
// FileError at once when the path exists but cannot be read (a folder, no
// access, a pipe or a device, which may never end) or holds more than
// kMaxFileBytes.
std::optional<std::string> ReadFileBytes(const std::string& path);

// What tells one version of a file from the next: the file itself (an
// atomic save puts a new file in the old one's place), its size and the
// time it was last written.
struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t modified_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at path now (links followed); nothing when nothing
// can be looked at there.
std::optional<FileStamp> StampOf(const std::string& path);

// ReadFileBytes, decoded by DecodeFileBytes; a text of more than
// kMaxFileLines lines is refused (FileError).
std::optional<DecodedText> ReadTextFile(const std::string& path);

// What decoding could not read: the first line with bytes that are not
// valid in the file's encoding, as a problem of reading the file at path;
// nothing when every byte was read as a character.
std::optional<FileProblem> BadBytes(const std::string& path, const DecodedText& text);

// The bytes WriteTextFile saves: the UTF-8 text encoded by EncodeFileText.
// Throws FileError naming `name` for more than kMaxFileLines lines.
std::string TextFileBytes(const std::string& name, std::string_view utf8);

// Saves TextFileBytes with WriteFileAtomic. Throws FileError.
void WriteTextFile(const std::string& path, std::string_view utf8);

// Lines of a text: CR LF, LF and a lone CR each end a line; a line end at the
// very end of the text adds no empty line; an empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);

// Calls line(std::string_view) for each line SplitLines gives, in order,
// viewing the text: nothing is copied. Each line's end is found with memchr
// (the next LF is kept until passed, so a text of CRs alone is read in one
// pass too).
template <typename F>
void ForEachLine(std::string_view text, F&& line) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const char* lf = nullptr;  // the first LF at or after p, or end
  while (p < end) {
    if (lf == nullptr || lf < p) {
      lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
      if (lf == nullptr) lf = end;
    }
    const char* const cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(lf - p)));
    const char* const stop = cr != nullptr ? cr : lf;
    line(std::string_view(p, static_cast<size_t>(stop - p)));
    if (stop == end) break;
    p = stop + (*stop == '\r' && stop + 1 < end && stop[1] == '\n' ? 2 : 1);
  }
}

// Every line followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

}  // namespace varnel
