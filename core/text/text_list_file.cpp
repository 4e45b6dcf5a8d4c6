#include "core/text/text_list_file.h"

#include "core/io/file_error.h"
#include "core/io/text_file.h"

namespace varnel {

bool LoadListFromFile(const std::string& path, std::vector<std::string>& list) {
  try {
    auto text = ReadTextFile(path);
    if (!text) return false;
    list = SplitLines(text->text);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

bool SaveListToFile(const std::string& path, const std::vector<std::string>& list,
                    std::string* error) {
  try {
    WriteTextFile(path, JoinLinesCrLf(list));
    return true;
  } catch (const FileError& e) {
    if (error) *error = e.what();
    return false;
  }
}

}  // namespace varnel
