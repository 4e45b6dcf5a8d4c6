#pragma once
// A file that could not be read or written. The message names the file and
// the reason, so it can be shown to the operator as it is.

#include <stdexcept>
#include <string>

namespace varnel {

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
