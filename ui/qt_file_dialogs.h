#pragma once
// The open and save dialogs of the file commands.

#include <QWidget>

#include "core/session/file_session.h"

namespace varnel::ui {

class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* owner) : owner_(owner) {}
  std::optional<std::string> OpenPath(const FileDialogRequest& request) override;
  std::optional<std::string> SavePath(const FileDialogRequest& request) override;

 private:
  std::optional<std::string> Run(const FileDialogRequest& request, bool save);
  QWidget* owner_;
};

}  // namespace varnel::ui
