/*
 * Shows a finished check as a list of lines and a status text, with a pop-up copy action. Show
 * replaces the list and the status text and enables copying only when there are lines. The copy
 * action reads the lines back from the list and puts ToolResultText of them on the clipboard.
 */
#include "ui/tools/result_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace varnel::ui {

ResultPane::ResultPane(QWidget* parent) : QWidget(parent) {
  list_ = new QListWidget(this);
  list_->setObjectName("ResListBox");
  // With ActionsContextMenu, the right-click menu lists the list's actions, here only copy_.
  list_->setContextMenuPolicy(Qt::ActionsContextMenu);
  status_ = new QStatusBar(this);
  status_->setObjectName("StatusBar1");
  status_->setSizeGripEnabled(false);
  copy_ = new QAction(Q("結果をコピー(&C)"), this);
  copy_->setObjectName("CopyAction");
  // Copying is disabled until a Show brings lines.
  copy_->setEnabled(false);
  list_->addAction(copy_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_, 1);
  layout->addWidget(status_);

  // The copy reads the list as it stands when the action is triggered.
  connect(copy_, &QAction::triggered, this,
          [this] { QApplication::clipboard()->setText(Q(ToolResultText(Lines()))); });
}

void ResultPane::Show(const ToolResult& result) {
  list_->clear();
  for (const auto& line : result.Lines) list_->addItem(Q(line));
  status_->showMessage(Q(result.Status));
  // An empty result disables copying again.
  copy_->setEnabled(list_->count() > 0);
}

std::vector<std::string> ResultPane::Lines() const {
  std::vector<std::string> lines;
  for (int i = 0; i < list_->count(); ++i) lines.push_back(S(list_->item(i)->text()));
  return lines;
}

QString ResultPane::StatusText() const { return status_->currentMessage(); }

}  // namespace varnel::ui
