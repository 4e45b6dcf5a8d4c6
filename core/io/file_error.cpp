/*
 * Builds FileError from a FileProblem or from its first four fields and sorts reasons into those
 * that speak alone. The helpers take a problem by value and return the changed copy, leaving the
 * caller's problem untouched.
 */
#include "core/io/file_error.h"

namespace varnel {

// The base is built first, so problem.path becomes what() before problem_ takes the moved problem.
FileError::FileError(FileProblem problem) : std::runtime_error(problem.path), problem_(std::move(problem)) {}

FileError::FileError(std::string path, FileAction action, FileReason reason, int error)
    : FileError(FileProblem{std::move(path), action, reason, error}) {}

bool SaysItAll(FileReason reason) {
  switch (reason) {
    case FileReason::NoSuchFile:
    case FileReason::NoFileName:
    case FileReason::NotDataFile:
    case FileReason::NotSettingsFile:
    case FileReason::BadDate:
      return true;
    case FileReason::System:
    case FileReason::Folder:
    case FileReason::NotRegularFile:
    case FileReason::TooLarge:
    case FileReason::TooManyLines:
    case FileReason::BadBytesNoMark:
    case FileReason::BadBytesUtf8:
    case FileReason::BadBytesUtf16:
    case FileReason::LinkLoop:
    case FileReason::LinkFolderMissing:
      return false;
  }
  // Reached only for a value outside the named reasons, which is then told with context.
  return false;
}

FileProblem ForPath(FileProblem problem, std::string path) {
  problem.path = std::move(path);
  return problem;
}

FileProblem AsSaveFailure(FileProblem problem) {
  problem.action = FileAction::Save;
  return problem;
}

}  // namespace varnel
