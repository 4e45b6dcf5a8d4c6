#include "core/io/file_error.h"

#include <cstring>

namespace varnel {

FileError::FileError(std::string path, std::string reason)
    : std::runtime_error("ファイル「" + path + "」: " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

std::string ProblemText(FileProblem problem, size_t line, const std::string& folder) {
  const std::string at = std::to_string(line) + " 行目に";
  switch (problem) {
    case FileProblem::kBadBytesNoMark:
      return at + " UTF-8 としても CP932 としても読めないバイトがあります";
    case FileProblem::kBadBytesUtf8:
      return at + " UTF-8 として読めないバイトがあります";
    case FileProblem::kBadBytesUtf16:
      return at + " UTF-16 として読めないバイトがあります";
    case FileProblem::kLinkLoop:
      return "シンボリックリンクが循環しています";
    case FileProblem::kLinkFolderMissing:
      return "リンク先のフォルダ「" + folder + "」がありません";
  }
  return {};
}

std::string ErrnoText(int err) {
  return std::strerror(err);
}

}  // namespace varnel
