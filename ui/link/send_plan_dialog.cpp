/*
 * Builds the send confirmation once. Ask refills the parts label, the plan's lines and its summary
 * from the send_words helpers for each plan, then blocks until a button is chosen or the window is
 * closed.
 */
#include "ui/link/send_plan_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/link/send_words.h"
#include "ui/qt_text.h"

namespace varnel::ui {

SendPlanDialog::SendPlanDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("SendPlanDlg");
  setWindowTitle(Q("送信内容の確認"));
  resize(600, 380);
  parts_ = new QLabel(this);
  parts_->setWordWrap(true);
  list_ = new QListWidget(this);
  summary_ = new QLabel(this);
  send_ = new QPushButton(Q("送信"), this);
  cancel_ = new QPushButton(Q("キャンセル"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(send_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(parts_);
  layout->addWidget(list_);
  layout->addWidget(summary_);
  layout->addLayout(buttons);
  connect(send_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

bool SendPlanDialog::Ask(const SendPlan& plan) {
  parts_->setText(Q("送信する部分: " + SentPartsText(plan)));
  list_->clear();
  for (const std::string& line : PlanLines(plan)) list_->addItem(Q(line));
  summary_->setText(Q(PlanSummary(plan)));
  // A send that changes nothing is made only when asked for.
  const bool changes = !plan.ChangesNothing();
  // Enter presses the default button, and the focus goes to the same one.
  send_->setDefault(changes);
  cancel_->setDefault(!changes);
  (changes ? send_ : cancel_)->setFocus();
  // Closing the window counts as rejected, so it gives false, the same as キャンセル.
  return exec() == QDialog::Accepted;
}

}  // namespace varnel::ui
