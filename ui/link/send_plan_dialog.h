#pragma once
// "送信内容の確認": what a send will change on the device, before anything
// is written, with 送信 and キャンセル. When nothing differs it says so and
// キャンセル is the default.

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/session/send_plan.h"

namespace varnel::ui {

class SendPlanDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SendPlanDialog(QWidget* parent);

  QListWidget* list() const { return list_; }
  QLabel* summary() const { return summary_; }
  QPushButton* send_button() const { return send_; }
  QPushButton* cancel_button() const { return cancel_; }

  // Shows the plan modally; true when 送信 was chosen.
  bool Ask(const SendPlan& plan);

 private:
  QLabel* parts_;
  QListWidget* list_;
  QLabel* summary_;
  QPushButton* send_;
  QPushButton* cancel_;
};

}  // namespace varnel::ui
