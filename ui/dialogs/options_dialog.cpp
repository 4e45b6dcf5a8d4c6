/*
 * Shows the device port, the log page choice and the three send options. The ports are listed
 * again on each showing, and a port choice is applied at once through the LinkPort. The log and
 * send options are applied only by OK. The send boxes act on the SendChecks set by SetSendChecks,
 * and without it they are disabled.
 */
#include "ui/dialogs/options_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include "core/link/port_permission.h"
#include "core/common/prompter.h"
#include "platform/serial/com_ports.h"
#include "ui/qt_text.h"

namespace varnel::ui {

OptionsDialog::OptionsDialog(LinkPort& port, std::function<bool()> log_shown,
                             std::function<void(bool)> show_log, QWidget* parent)
    : QDialog(parent), port_(port), log_shown_(std::move(log_shown)), show_log_(std::move(show_log)) {
  setObjectName("OptionDlg");
  setWindowTitle(Q("オプション設定"));
  setFixedSize(394, 300);
  setProperty("helpContext", 8);
  auto* box = new QGroupBox(Q("リモート接続用USBポート"), this);
  auto* box_layout = new QHBoxLayout(box);
  box_layout->addWidget(new QLabel(Q("COM"), box));
  port_list_ = new QComboBox(box);
  port_list_->setObjectName("UsbPortCombo");
  port_list_->setFixedWidth(289);
  box_layout->addWidget(port_list_);
  box_layout->addStretch(1);
  log_check_ = new QCheckBox(Q("通信ログを表示する"), this);
  log_check_->setObjectName("LogCheckBox");
  // The backup reads the device once per connection, before its first send:
  // later sends of the same connection need no read.
  backup_check_ = new QCheckBox(Q("送信前にバックアップする（接続ごとに最初の送信の前に1回）"), this);
  backup_check_->setToolTip(Q("接続して最初の送信の前に、VARNEKのデータを設定フォルダの backups に保存します。"
                              "同じ接続の2回目からの送信は読み出しをしません（接続中の受信も読み出しとして数えます）"));
  verify_check_ = new QCheckBox(Q("送信後に照合する"), this);
  confirm_check_ = new QCheckBox(Q("送信前に変更点を確認する"), this);
  ok_ = new QPushButton(Q("OK"), this);
  ok_->setObjectName("OKBtn");
  ok_->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addWidget(log_check_);
  layout->addWidget(backup_check_);
  layout->addWidget(verify_check_);
  layout->addWidget(confirm_check_);
  layout->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  layout->addLayout(buttons);

  // activated fires only when the operator picks an item, so the refill in FillPorts never changes
  // the port.
  connect(port_list_, &QComboBox::activated, this, &OptionsDialog::PortChosen);
  // The log choice is always applied on OK. Closing any other way leaves the log and send options
  // as they were.
  connect(ok_, &QPushButton::clicked, this, [this] {
    show_log_(log_check_->isChecked());
    if (checks_) {
      checks_->backup = backup_check_->isChecked();
      checks_->verify = verify_check_->isChecked();
      checks_->confirm = confirm_check_->isChecked();
    }
    accept();
  });
}

void OptionsDialog::showEvent(QShowEvent* event) {
  // Refilling here lists ports added or removed since the last showing.
  FillPorts();
  log_check_->setChecked(log_shown_());
  // Without SendChecks the three boxes are disabled and keep whatever state they had.
  backup_check_->setEnabled(checks_ != nullptr);
  verify_check_->setEnabled(checks_ != nullptr);
  confirm_check_->setEnabled(checks_ != nullptr);
  if (checks_) {
    backup_check_->setChecked(checks_->backup);
    verify_check_->setChecked(checks_->verify);
    confirm_check_->setChecked(checks_->confirm);
  }
  QDialog::showEvent(event);
}

void OptionsDialog::FillPorts() {
  port_list_->clear();
  port_list_->addItem(Q(platform::kNoPortItem));
  // The list mirrors the combo, with the no-port entry at index 0, so SelectComPortItem's index
  // matches the combo's rows.
  std::vector<std::string> items{platform::kNoPortItem};
  for (const auto& entry : port_.ports().EnumPorts()) items.push_back(entry);
  // Starts at 1 because the no-port entry is already in the combo.
  for (size_t i = 1; i < items.size(); ++i) port_list_->addItem(Q(items[i]));
  // A stored port that is no longer present leaves the list without a selection.
  port_list_->setCurrentIndex(platform::SelectComPortItem(items, port_.number()));
}

// The choice takes effect at once: the old port is closed and the new one opened.
void OptionsDialog::PortChosen(int index) {
  // The port number is read back from the chosen item's text.
  port_.Choose(platform::ComPortEntryNumber(S(port_list_->itemText(index))));
  // A port that cannot be opened for lack of permission is reported here, and the choice stays as
  // made.
  if (port_.AccessDenied()) {
    QMessageBox::critical(this, Q(kErrorCaption), Q(kPortPermissionText));
  }
}

}  // namespace varnel::ui
