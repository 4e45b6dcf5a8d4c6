#include "core/io/file_error.h"

#include <cstring>

namespace varnel {

FileError::FileError(std::string path, std::string reason)
    : std::runtime_error("ファイル「" + path + "」: " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

std::string ErrnoText(int err) {
  return std::strerror(err);
}

}  // namespace varnel
