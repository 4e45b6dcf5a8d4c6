/*
 * Reads whole files into memory under a size limit, decodes them with DecodeFileBytes and refuses
 * texts with too many lines; saving checks the line count, encodes with EncodeFileText and writes
 * atomically. A missing file yields nothing rather than an error, while every other refusal is
 * thrown as a FileError naming the path, the action and the reason. CountLines follows the same
 * line rule as ForEachLine and SplitLines, so the limit counts exactly the lines a later split
 * produces.
 */
#include "core/io/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "core/io/atomic_file.h"
#include "core/io/file_error.h"

namespace varnel {

std::optional<std::string> ReadFileBytes(const std::string& path) {
  // Without blocking: opening a pipe would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw FileError(path, FileAction::Read, FileReason::System, errno);
  }
  // Closes the descriptor before throwing, so no refusal after a successful open leaves it open.
  auto fail = [&](FileReason reason, int error = 0) {
    ::close(fd);
    throw FileError(path, FileAction::Read, reason, error);
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail(FileReason::System, errno);
  // A pipe or a device may never end; only regular files are read.
  if (S_ISDIR(st.st_mode)) fail(FileReason::Folder);
  if (!S_ISREG(st.st_mode)) fail(FileReason::NotRegularFile);
  // The size from fstat only decides the first refusal and the reserve; a file that grows while
  // being read is still caught by the check inside the loop.
  if (static_cast<uintmax_t>(st.st_size) > kMaxFileBytes) fail(FileReason::TooLarge);
  std::string bytes;
  bytes.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof(buf));
    if (n < 0) {
      // A read interrupted by a signal is tried again instead of being reported as a failure.
      if (errno == EINTR) continue;
      fail(FileReason::System, errno);
    }
    if (n == 0) break;
    // Checked before appending, so the buffer never holds more than kMaxFileBytes.
    if (bytes.size() + static_cast<size_t>(n) > kMaxFileBytes) fail(FileReason::TooLarge);
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  // The write time becomes nanoseconds since the epoch, e.g. 5 s and 7 ns give 5000000007;
  // together with device, inode and size it is compared whole by operator==.
  return FileStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                   static_cast<uint64_t>(st.st_size),
                   static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// A line ends at every LF and at every CR not followed by one; found with
// memchr, line by line rather than character by character.
size_t CountLines(std::string_view text) {
  size_t lines = 0;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))));
       ++p) {
    ++lines;
  }
  for (const char* p = begin; (p = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(end - p))));
       ++p) {
    if (p + 1 == end || p[1] != '\n') ++lines;
  }
  // An empty text is treated as ending in a line end, so it counts no lines.
  const char last = text.empty() ? '\n' : text.back();
  // Example "a\r\nb\rc": one LF gives 1; the CR before that LF is skipped; the lone CR gives 2;
  // the last character 'c' is no line end and adds 1, so 3 lines: a, b, c.
  return lines + (last != '\n' && last != '\r' ? 1 : 0);
}

void CheckLineCount(const std::string& path, std::string_view text, FileAction action) {
  if (CountLines(text) > kMaxFileLines) throw FileError(path, action, FileReason::TooManyLines);
}

std::optional<DecodedText> ReadTextFile(const std::string& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  auto text = DecodeFileBytes(*bytes);
  // Frees the raw bytes before the line count, so they are not held alongside the decoded text.
  bytes.reset();
  CheckLineCount(path, text.text, FileAction::Read);
  return text;
}

std::optional<FileProblem> BadBytes(const std::string& path, const DecodedText& text) {
  if (text.first_bad_line == 0) return std::nullopt;
  // The default reason covers kCp932 and kUtf8, the encodings without a byte order mark; the
  // marked encodings get their own reasons below.
  FileProblem problem{path, FileAction::Read, FileReason::BadBytesNoMark};
  problem.line = text.first_bad_line;
  switch (text.encoding) {
    case TextEncoding::kUtf8Bom:
      problem.reason = FileReason::BadBytesUtf8;
      break;
    case TextEncoding::kUtf16LeBom:
    case TextEncoding::kUtf16BeBom:
      problem.reason = FileReason::BadBytesUtf16;
      break;
    case TextEncoding::kCp932:
    case TextEncoding::kUtf8:
      break;
  }
  return problem;
}

std::string TextFileBytes(const std::string& name, std::string_view utf8) {
  CheckLineCount(name, utf8, FileAction::Save);
  return EncodeFileText(utf8);
}

void WriteTextFile(const std::string& path, std::string_view utf8) {
  WriteFileAtomic(path, TextFileBytes(path, utf8));
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  // Counts LFs plus one only as a reserve; lines ended by a lone CR may go beyond it.
  lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  size_t size = 0;
  // Two bytes for each CR LF; an empty vector gives an empty string.
  for (const auto& l : lines) size += l.size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

}  // namespace varnel
