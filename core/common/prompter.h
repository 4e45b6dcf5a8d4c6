#pragma once
// What the core asks of the person at the screen. The window implements it
// with real message boxes; tests implement it with scripted answers.
//
// What went wrong reaches the core's callers as values (a file's problem,
// a data file's notes, a transfer's failure); Words puts one into the person's words: the
// window's Japanese (ui/messages), the command line's English
// (cli/english). The values are defined where they are made; here they are
// only named.

#include <optional>
#include <string>

namespace varnel {

struct FileProblem;      // core/io/file_error.h
struct DataFileNotes;    // core/data/data_file_notes.h
struct TransferFailure;  // core/link/transfer_failure.h

enum class Answer { Yes, No, Cancel };

class Prompter {
 public:
  virtual ~Prompter() = default;
  // An empty caption stands for the default caption: "エラー", "警告", "確認".
  virtual void ShowError(const std::string& text, const std::string& caption = {}) = 0;
  virtual void ShowWarning(const std::string& text, const std::string& caption = {}) = 0;
  virtual bool AskYesNo(const std::string& text, const std::string& caption = {}) = 0;
  virtual Answer AskYesNoCancel(const std::string& text, const std::string& caption = {}) = 0;
  // An input box; nullopt when the operator cancels.
  virtual std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                              const std::string& initial) = 0;
  // The warning sound played for rejected input.
  virtual void Beep() = 0;
  // Rejected input: the warning sound, and where the program can show it,
  // the reason for a few seconds ("時刻は 23:59:59 までです").
  virtual void Refuse(const std::string& reason) {
    (void)reason;
    Beep();
  }

  // What went wrong, in the person's words: a file that could not be read
  // or saved (naming it), and what reading the data file at path could not
  // read (naming the file, then the notes).
  virtual std::string Words(const FileProblem& problem) = 0;
  virtual std::string Words(const std::string& path, const DataFileNotes& notes) = 0;
  // A transfer that failed: where, how and at which record.
  virtual std::string Words(const TransferFailure& failure) = 0;
};

inline constexpr const char* kErrorCaption = "エラー";
inline constexpr const char* kWarningCaption = "警告";
inline constexpr const char* kConfirmCaption = "確認";

}  // namespace varnel
