#pragma once
// The parameter input assistant "パラメータ入力支援" (TPrmInpForm): a
// one-line field for the text form of a serial parameter, a "▼" button with
// the ready-made items (core/params/param_assistant.h) and "OK". The caption
// counts the bytes as the text changes. Closing by the close box is a cancel.
// "Ok" on a text that cannot be stored shows why and keeps the dialog open
// with the operator's text.

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <optional>
#include <string>

#include "core/common/prompter.h"

namespace varnel::ui {

class PrmInpForm : public QDialog {
  Q_OBJECT
 public:
  // `refusal` tells why a text cannot be stored, nothing when it can.
  using RefusalFn = std::function<std::optional<std::string>(const std::string& text)>;
  PrmInpForm(Prompter& prompter, RefusalFn refusal, QWidget* parent);

  // Shows the dialog modally with `text` in the field: the field's text on
  // Ok, nothing when it was closed otherwise.
  std::optional<std::string> Ask(const std::string& text);

  // An item of the menu chosen: its text goes into the field.
  void Insert(const QString& caption);

  QLineEdit* field() const { return field_; }
  QToolButton* code_button() const { return code_button_; }
  QPushButton* ok_button() const { return ok_button_; }
  QMenu* code_menu() const { return menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  void PopUpMenu();
  void OkClicked();

  Prompter& prompter_;
  RefusalFn refusal_;

  QLineEdit* field_;
  QToolButton* code_button_;
  QPushButton* ok_button_;
  QMenu* menu_;
};

}  // namespace varnel::ui
