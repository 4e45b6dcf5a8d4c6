#include "ui/qt_prompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "ui/qt_text.h"

namespace varnel::ui {

namespace {

QString Caption(const std::string& caption, const char* def) { return caption.empty() ? Q(def) : Q(caption); }

}  // namespace

QWidget* QtPrompter::Owner() const {
  QWidget* active = QApplication::activeWindow();
  return active ? active : owner_;
}

void QtPrompter::ShowError(const std::string& text, const std::string& caption) {
  QMessageBox::critical(Owner(), Caption(caption, kErrorCaption), Q(text));
}

void QtPrompter::ShowWarning(const std::string& text, const std::string& caption) {
  QMessageBox::warning(Owner(), Caption(caption, kWarningCaption), Q(text));
}

bool QtPrompter::AskYesNo(const std::string& text, const std::string& caption) {
  return QMessageBox::question(Owner(), Caption(caption, kConfirmCaption), Q(text),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

Answer QtPrompter::AskYesNoCancel(const std::string& text, const std::string& caption) {
  switch (QMessageBox::question(Owner(), Caption(caption, kConfirmCaption), Q(text),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

std::optional<std::string> QtPrompter::InputBox(const std::string& caption, const std::string& prompt,
                                                const std::string& initial) {
  bool ok = false;
  const QString text = QInputDialog::getText(Owner(), Q(caption), Q(prompt), QLineEdit::Normal, Q(initial), &ok);
  if (!ok) return std::nullopt;
  return S(text);
}

void QtPrompter::Beep() { QApplication::beep(); }

}  // namespace varnel::ui
