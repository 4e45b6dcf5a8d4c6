#include "core/io/file_error.h"

namespace varnel {

FileError::FileError(FileProblem problem) : std::runtime_error(problem.path), problem_(std::move(problem)) {}

FileError::FileError(std::string path, FileAction action, FileReason reason, int error)
    : FileError(FileProblem{std::move(path), action, reason, error}) {}

FileProblem ForPath(FileProblem problem, std::string path) {
  problem.path = std::move(path);
  return problem;
}

}  // namespace varnel
