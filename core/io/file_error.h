#pragma once
// A file that could not be read or written. The message names the file and
// the reason, so it can be shown to the operator as it is.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace varnel {

// The reasons a file error gives, each defined once: the window shows them as
// they are and the command line puts them into English.
inline constexpr const char* kNoSuchFileText = "ファイルがありません";
inline constexpr const char* kCannotReadText = "読み込めません";  // "読み込めません (why)"
inline constexpr const char* kCannotSaveText = "保存できません";  // "保存できません (why)"
inline constexpr const char* kIsFolderText = "フォルダです";
inline constexpr const char* kNotRegularFileText = "通常のファイルではありません";
inline constexpr const char* kTooLargeText = "ファイルが大きすぎます";
inline constexpr const char* kTooManyLinesText = "行が多すぎます";
inline constexpr const char* kNoFileNameText = "保存先のファイル名がありません";

// Reasons kept as values: what went wrong, with ProblemText giving the words.
enum class FileProblem {
  kBadBytesNoMark,   // bytes neither UTF-8 nor CP932 in a file without a byte order mark
  kBadBytesUtf8,     // bytes that are no UTF-8 after a UTF-8 byte order mark
  kBadBytesUtf16,    // units that are no UTF-16 after a UTF-16 byte order mark
  kLinkLoop,         // symbolic links that lead back to themselves
  kLinkFolderMissing,  // a symbolic link into a folder that does not exist
};

// The words of a problem; line is the line of the bad bytes (from 1), and
// folder the missing folder, where the problem has one.
std::string ProblemText(FileProblem problem, size_t line = 0, const std::string& folder = {});

// "読み込めません (why)", "保存できません (why)": what could not be done and why.
inline std::string FileReason(const char* action, const std::string& why) {
  return std::string(action) + " (" + why + ")";
}

class FileError : public std::runtime_error {
 public:
  FileError(std::string path, std::string reason);

  const std::string& Path() const { return path_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string path_;
  std::string reason_;
};

// The reason text for an errno value ("No space left on device").
std::string ErrnoText(int err);

}  // namespace varnel
