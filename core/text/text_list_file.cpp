/*
 * Reads and writes lists of lines through the text file helpers. A missing file or bytes that do
 * not decode become a FileError.
 */
#include "core/text/text_list_file.h"

#include "core/io/file_error.h"
#include "core/io/text_file.h"

namespace varnel {

std::vector<std::string> LoadListFromFile(const std::string& path) {
  auto text = ReadTextFile(path);
  // When no text comes back at all, the error reports a missing file.
  if (!text) throw FileError(path, FileAction::Read, FileReason::NoSuchFile);
  if (const auto bad = BadBytes(path, *text)) throw FileError(*bad);
  return SplitLines(text->text);
}

void SaveListToFile(const std::string& path, const std::vector<std::string>& list) {
  WriteTextFile(path, JoinLinesCrLf(list));
}

}  // namespace varnel
