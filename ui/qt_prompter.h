#pragma once
// The message boxes and input box of the program, as real Qt dialogs owned
// by the active window.

#include <QWidget>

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

 private:
  QWidget* Owner() const;
  QWidget* owner_;
};

}  // namespace varnel::ui
