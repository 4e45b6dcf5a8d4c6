/*
 * Builds the backup chooser once. On each showing, Choose refills the list with one line per
 * backup, keeps each backup's path in its item, and returns the path of the row current when the
 * dialog is accepted.
 */
#include "ui/link/restore_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/link/send_words.h"
#include "ui/qt_text.h"

namespace varnel::ui {

RestoreDialog::RestoreDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("RestoreDlg");
  setWindowTitle(Q("バックアップから復元"));
  resize(520, 360);
  list_ = new QListWidget(this);
  restore_ = new QPushButton(Q("復元"), this);
  cancel_ = new QPushButton(Q("キャンセル"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(restore_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Q("VARNEKへ送信するバックアップを選んでください"), this));
  layout->addWidget(list_);
  layout->addLayout(buttons);
  restore_->setDefault(true);
  connect(restore_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  // 復元 is enabled only while a row is current.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { restore_->setEnabled(row >= 0); });
}

std::optional<std::string> RestoreDialog::Choose(const std::vector<BackupInfo>& backups) {
  list_->clear();
  for (const BackupInfo& b : backups) {
    auto* item = new QListWidgetItem(Q(BackupLine(b)), list_);
    // The shown text comes from BackupLine; the path stored under UserRole is what Choose returns.
    item->setData(Qt::UserRole, Q(b.path));
  }
  // The first row is preselected so Enter restores it at once. With no backups the row is -1 and
  // 復元 stays disabled.
  list_->setCurrentRow(backups.empty() ? -1 : 0);
  restore_->setEnabled(!backups.empty());
  list_->setFocus();
  // A cancel, a closed window or an accept with no current row all give nullopt.
  if (exec() != QDialog::Accepted || !list_->currentItem()) return std::nullopt;
  return S(list_->currentItem()->data(Qt::UserRole).toString());
}

}  // namespace varnel::ui
