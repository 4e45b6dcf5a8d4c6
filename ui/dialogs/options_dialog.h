#pragma once
// "オプション設定": the COM port of the device, whether the communication
// log page is shown, and the backup, verification and plan of a send.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <functional>

#include "core/session/checked_send.h"
#include "core/link/link_state.h"
#include "core/link/link_port.h"

namespace varnel::ui {

class OptionsDialog : public QDialog {
  Q_OBJECT
 public:
  OptionsDialog(LinkPort& port, std::function<bool()> log_shown,
                std::function<void(bool)> show_log, QWidget* parent);

  QComboBox* port_list() const { return port_list_; }
  QCheckBox* log_check() const { return log_check_; }
  QPushButton* ok_button() const { return ok_; }
  QCheckBox* backup_check() const { return backup_check_; }
  QCheckBox* verify_check() const { return verify_check_; }
  QCheckBox* confirm_check() const { return confirm_check_; }
  // The send's options the three boxes show and set.
  void SetSendChecks(SendChecks* checks) { checks_ = checks; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillPorts();
  void PortChosen(int index);

  LinkPort& port_;
  std::function<bool()> log_shown_;
  std::function<void(bool)> show_log_;
  QComboBox* port_list_;
  QCheckBox* log_check_;
  QCheckBox* backup_check_;
  QCheckBox* verify_check_;
  QCheckBox* confirm_check_;
  SendChecks* checks_ = nullptr;
  QPushButton* ok_;
};

}  // namespace varnel::ui
