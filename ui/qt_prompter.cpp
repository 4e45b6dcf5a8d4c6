/*
 * Shows the program's messages and its input box as modal Qt dialogs. Each dialog is parented to
 * the application's active window, or to the window given at construction when none is active. An
 * empty caption is replaced by the default caption for that kind of box. The input box widens its
 * text field to TitleWidth, so the window manager can show the whole title. The Words overloads
 * hand each problem to the Japanese wording in ui/messages.
 */
#include "ui/qt_prompter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "ui/messages.h"
#include "ui/qt_text.h"

namespace varnel::ui {

namespace {

// An empty caption takes the default, which is converted from a C string as UTF-8.
QString Caption(const std::string& caption, const char* def) { return caption.empty() ? Q(def) : Q(caption); }

}  // namespace

// The window manager draws the title in its own (often bold) face beside an
// icon and three buttons; a dialog as narrow as its contents cut
// "指定した時刻に合わせる" to "指定した… 合わせる".
int TitleWidth(const QString& title) {
  // Measures with the application font made bold and 1.2 times as large, so a heavier title face
  // still fits.
  QFont bold = QApplication::font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  // The 160 extra pixels leave room for the icon and the three buttons; a title measuring 200
  // pixels gives 360.
  return QFontMetrics(bold).horizontalAdvance(title) + 160;
}

namespace {

}  // namespace

// Preferring the active window puts a message raised from a tool dialog over that dialog rather
// than the main window.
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
  // Yes is the default button; any result other than Yes gives false.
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
    // Cancel, and any other result, maps to Answer::Cancel.
    default:
      return Answer::Cancel;
  }
}

std::optional<std::string> QtPrompter::InputBox(const std::string& caption, const std::string& prompt,
                                                const std::string& initial) {
  // A stack dialog run by exec() is modal and is destroyed when InputBox returns.
  QInputDialog dialog(Owner());
  dialog.setWindowTitle(Q(caption));
  dialog.setLabelText(Q(prompt));
  dialog.setTextValue(Q(initial));
  // The dialog's layout holds it to its contents' size: widen the field.
  if (auto* field = dialog.findChild<QLineEdit*>()) field->setMinimumWidth(TitleWidth(dialog.windowTitle()));
  // A rejected dialog gives nullopt, so the caller can tell cancelling from confirming an empty
  // text.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return S(dialog.textValue());
}

void QtPrompter::Beep() { QApplication::beep(); }

std::string QtPrompter::Words(const FileProblem& problem) { return Japanese(problem); }

std::string QtPrompter::Words(const TransferFailure& failure) { return Japanese(failure); }

std::string QtPrompter::Words(const std::string& path, const DataFileNotes& notes) {
  return Japanese(path, notes);
}

}  // namespace varnel::ui
