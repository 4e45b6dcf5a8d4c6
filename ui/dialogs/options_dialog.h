#pragma once
// "オプション設定": the COM port of the device and whether the communication
// log page is shown.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <functional>

#include "core/link/link_state.h"
#include "ui/dialogs/port_access.h"

namespace varnel::ui {

class OptionsDialog : public QDialog {
  Q_OBJECT
 public:
  OptionsDialog(PortAccess& ports, LinkState& link, std::function<bool()> log_shown,
                std::function<void(bool)> show_log, QWidget* parent);

  QComboBox* port_list() const { return port_list_; }
  QCheckBox* log_check() const { return log_check_; }
  QPushButton* ok_button() const { return ok_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillPorts();
  void PortChosen(int index);

  PortAccess& ports_;
  LinkState& link_;
  std::function<bool()> log_shown_;
  std::function<void(bool)> show_log_;
  QComboBox* port_list_;
  QCheckBox* log_check_;
  QPushButton* ok_;
};

}  // namespace varnel::ui
