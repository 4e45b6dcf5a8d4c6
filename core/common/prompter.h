#pragma once
// What the core asks of the person at the screen. The window implements it
// with real message boxes; tests implement it with scripted answers.

#include <optional>
#include <string>

namespace varnel {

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
};

inline constexpr const char* kErrorCaption = "エラー";
inline constexpr const char* kWarningCaption = "警告";
inline constexpr const char* kConfirmCaption = "確認";

}  // namespace varnel
