#pragma once
// A file that could not be read or written, as a value: the file's path,
// what was being done, a reason from one enum and, where the system gave
// the reason, its error number. The core never words it: the window says
// it in Japanese (ui/messages), the command line in English (cli/english).

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace varnel {

// What was being done with the file.
enum class FileAction {
  Read,
  Save,
  MakeFolder,  // the folder at the path could not be made
};

// Why it could not be done.
enum class FileReason {
  System,             // the system refused: `error` holds its error number
  NoSuchFile,         // nothing at the path
  Folder,             // a folder stands at the path
  NotRegularFile,     // a pipe, a device or a socket, which may never end
  TooLarge,           // more than kMaxFileBytes
  TooManyLines,       // more than kMaxFileLines
  NoFileName,         // nowhere to save to
  NotDataFile,        // none of the sections of a data file
  NotSettingsFile,    // not exactly one line of 14 characters
  BadDate,            // a schedule date that does not exist: `key` and `value` say where
  BadBytesNoMark,     // line `line` holds bytes that are neither UTF-8 nor CP932
  BadBytesUtf8,       // line `line` holds bytes that are no UTF-8 (after a UTF-8 byte order mark)
  BadBytesUtf16,      // line `line` holds units that are no UTF-16 (after a UTF-16 byte order mark)
  LinkLoop,           // symbolic links that lead back to themselves
  LinkFolderMissing,  // a symbolic link into a folder that does not exist: `folder`
};

// Whether the reason says what is wrong with the file by itself ("no such
// file"); the others are told after what could not be done ("cannot read it:
// why").
bool SaysItAll(FileReason reason);

struct FileProblem {
  FileProblem(std::string path = {}, FileAction action = FileAction::Read, FileReason reason = FileReason::System,
              int error = 0)
      : path(std::move(path)), action(action), reason(reason), error(error) {}

  std::string path;
  FileAction action = FileAction::Read;
  FileReason reason = FileReason::System;
  int error = 0;       // System: the system's error number
  size_t line = 0;     // BadBytes...: the first line with bad bytes, from 1
  std::string folder;  // LinkFolderMissing: the folder that does not exist
  std::string key;     // BadDate: "[Schedule] Data1"
  std::string value;   // BadDate: the entry's value
  bool operator==(const FileProblem&) const = default;
};

class FileError : public std::runtime_error {
 public:
  explicit FileError(FileProblem problem);
  FileError(std::string path, FileAction action, FileReason reason, int error = 0);

  const FileProblem& Problem() const { return problem_; }
  const std::string& Path() const { return problem_.path; }

 private:
  FileProblem problem_;
};

// The same problem for another file: a save through a temporary file names
// the file the operator asked for.
FileProblem ForPath(FileProblem problem, std::string path);

// The same problem told as the failure of a save. A save reads the file it
// writes over first (to keep what the program does not write itself); what
// stops that reading stops the save, and is the save's failure, not a read
// the operator asked for.
FileProblem AsSaveFailure(FileProblem problem);

// Runs `read`, the reading of the file a save writes over, and gives back
// what it gives; a FileError it throws is thrown again as the save's
// failure (AsSaveFailure).
template <typename Read>
auto ReadingForSave(Read&& read) -> decltype(read()) {
  try {
    return read();
  } catch (const FileError& e) {
    throw FileError(AsSaveFailure(e.Problem()));
  }
}

}  // namespace varnel
