/*
 * Implements the file dialog interface with a modal QFileDialog. Open and save share one Run that
 * differs only in the accept and file modes. It returns the first chosen path, or nothing when the
 * dialog is not accepted or no file is chosen.
 */
#include "ui/qt_file_dialogs.h"

#include <QFileDialog>

#include "ui/qt_text.h"

namespace varnel::ui {

std::optional<std::string> QtFileDialogs::Run(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(owner_);
  // "データファイル (*.dat)" shows the description; both cases of the pattern match.
  const QString pattern = Q(request.pattern);
  // Every occurrence of the pattern in the filter name gains its upper-case form; "*.dat" becomes
  // "*.dat *.DAT".
  dialog.setNameFilter(Q(request.filter_name).replace(pattern, pattern + " " + pattern.toUpper()));
  dialog.setDefaultSuffix(Q(request.default_suffix));
  dialog.setDirectory(Q(request.start_dir));
  // An empty title keeps the dialog's default one.
  if (!request.title.empty()) dialog.setWindowTitle(Q(request.title));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Save accepts a new name, while open requires a file that exists.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return S(dialog.selectedFiles().first());
}

std::optional<std::string> QtFileDialogs::OpenPath(const FileDialogRequest& request) { return Run(request, false); }

std::optional<std::string> QtFileDialogs::SavePath(const FileDialogRequest& request) { return Run(request, true); }

}  // namespace varnel::ui
