#pragma once
// The message boxes and input box of the program, as real Qt dialogs owned
// by the active window.

#include <QWidget>
#include <functional>

#include "core/common/prompter.h"

namespace varnel::ui {

// The narrowest a dialog may be for the window manager to show its title whole.
int TitleWidth(const QString& title);

class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(QWidget* owner) : owner_(owner) {}
  void ShowError(const std::string& text, const std::string& caption = {}) override;
  void ShowWarning(const std::string& text, const std::string& caption = {}) override;
  bool AskYesNo(const std::string& text, const std::string& caption = {}) override;
  Answer AskYesNoCancel(const std::string& text, const std::string& caption = {}) override;
  std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& initial) override;
  void Beep() override;
  // The window's Japanese (ui/messages).
  std::string Words(const FileProblem& problem) override;
  std::string Words(const std::string& path, const DataFileNotes& notes) override;
  std::string Words(const TransferFailure& failure) override;

 private:
  QWidget* Owner() const;
  QWidget* owner_;
};

// A prompter that passes everything to another one and also tells each
// refusal's reason on the screen (the window's status bar), since a desktop
// may play no sound.
class TellingPrompter : public Prompter {
 public:
  TellingPrompter(Prompter& inner, std::function<void(const std::string&)> tell)
      : inner_(inner), tell_(std::move(tell)) {}
  void ShowError(const std::string& text, const std::string& caption = {}) override {
    inner_.ShowError(text, caption);
  }
  void ShowWarning(const std::string& text, const std::string& caption = {}) override {
    inner_.ShowWarning(text, caption);
  }
  bool AskYesNo(const std::string& text, const std::string& caption = {}) override {
    return inner_.AskYesNo(text, caption);
  }
  Answer AskYesNoCancel(const std::string& text, const std::string& caption = {}) override {
    return inner_.AskYesNoCancel(text, caption);
  }
  std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& initial) override {
    return inner_.InputBox(caption, prompt, initial);
  }
  void Beep() override { inner_.Beep(); }
  void Refuse(const std::string& reason) override {
    inner_.Refuse(reason);
    if (tell_) tell_(reason);
  }
  std::string Words(const FileProblem& problem) override { return inner_.Words(problem); }
  std::string Words(const TransferFailure& failure) override { return inner_.Words(failure); }
  std::string Words(const std::string& path, const DataFileNotes& notes) override {
    return inner_.Words(path, notes);
  }

 private:
  Prompter& inner_;
  std::function<void(const std::string&)> tell_;
};

}  // namespace varnel::ui
