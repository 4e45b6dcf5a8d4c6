#pragma once
// "バックアップから復元": the backups of the device's programme, newest
// first, each with its date, time and the size of its programme; 復元 sends
// the chosen one (through the same plan and send as データ転送).

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <optional>
#include <string>
#include <vector>

#include "core/session/backups.h"

namespace varnel::ui {

class RestoreDialog : public QDialog {
  Q_OBJECT
 public:
  explicit RestoreDialog(QWidget* parent);

  QListWidget* list() const { return list_; }
  QPushButton* restore_button() const { return restore_; }

  // Shows the backups modally; the chosen one's data file, none when
  // cancelled or when there is none.
  std::optional<std::string> Choose(const std::vector<BackupInfo>& backups);

 private:
  QListWidget* list_;
  QPushButton* restore_;
  QPushButton* cancel_;
};

}  // namespace varnel::ui
