/*
 * Builds the log page's widgets and passes the operator's input out as signals. The constructor
 * lays a fixed-height top bar (send line, send button, close button) over the log list. The send
 * button's command and the list's context menu are handed in afterwards through SetSendAction and
 * SetContextActions. ShowLines and ShowHistory take the whole log or history on each call, and the
 * event filter turns Enter in the send line into SendRequested.
 */
#include "ui/link/log_page.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/fonts.h"
#include "ui/qt_text.h"

namespace varnel::ui {

LogPage::LogPage(QWidget* parent) : QWidget(parent) {
  setObjectName("LogSheet");
  auto* top = new QWidget(this);
  top->setObjectName("LogTopPanel");
  top->setFixedHeight(41);
  auto* top_layout = new QHBoxLayout(top);
  top_layout->setContentsMargins(8, 8, 8, 8);
  send_line_ = new QComboBox(top);
  send_line_->setObjectName("TxStrComboBox");
  send_line_->setEditable(true);
  // The combo box never adds typed text to its items by itself; the drop-down items come only from
  // ShowHistory.
  send_line_->setInsertPolicy(QComboBox::NoInsert);
  send_line_->setFixedWidth(400);
  // A key typed in the send line reaches the combo box (its line edit hands
  // the focus to it), which passes it on to the line edit directly: the
  // filter watches both.
  send_line_->installEventFilter(this);
  send_line_->lineEdit()->installEventFilter(this);
  send_button_ = new QToolButton(top);
  send_button_->setObjectName("TxButton");
  close_button_ = new QToolButton(top);
  close_button_->setObjectName("LogCloseBtn");
  close_button_->setText(Q("×"));
  close_button_->setAutoRaise(true);
  top_layout->addWidget(send_line_);
  top_layout->addWidget(send_button_);
  top_layout->addStretch(1);
  top_layout->addWidget(close_button_);

  list_ = new QListWidget(this);
  list_->setObjectName("LogListBox");
  list_->setFrameShape(QFrame::NoFrame);
  list_->setFont(GridFont(15));
  list_->setUniformItemSizes(true);
  list_->setStyleSheet(
      "QListWidget { background: navy; color: white; }"
      "QListWidget::item { height: 15px; padding: 0px; }");
  // With this policy the right-click menu shows exactly the actions added to the list by
  // SetContextActions.
  list_->setContextMenuPolicy(Qt::ActionsContextMenu);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(top);
  layout->addWidget(list_);

  // The close button only emits CloseRequested; hiding the page is up to whoever connects to it.
  connect(close_button_, &QToolButton::clicked, this, &LogPage::CloseRequested);
}

void LogPage::SetSendAction(QAction* action) { send_button_->setDefaultAction(action); }

void LogPage::SetContextActions(const std::vector<QAction*>& actions) {
  for (QAction* a : actions) list_->addAction(a);
}

void LogPage::ShowLines(const std::vector<std::string>& lines) {
  if (static_cast<size_t>(list_->count()) > lines.size()) list_->clear();
  for (size_t i = static_cast<size_t>(list_->count()); i < lines.size(); ++i) list_->addItem(Q(lines[i]));
  if (list_->count() > 0) {
    list_->setCurrentRow(list_->count() - 1);
    list_->scrollToBottom();
  }
  // repaint() paints at once instead of queueing an update.
  list_->repaint();
}

void LogPage::ShowHistory(const std::vector<std::string>& items) {
  // clear() wipes the edit text, and the first addItem on an empty editable combo would show that
  // item, so the typed text is saved here and put back after the index is set to none.
  const QString text = send_line_->currentText();
  send_line_->clear();
  for (const auto& item : items) send_line_->addItem(Q(item));
  send_line_->setCurrentIndex(-1);
  send_line_->setEditText(text);
}

std::string LogPage::SendText() const { return S(send_line_->currentText()); }

void LogPage::SetSendText(const std::string& text) { send_line_->setEditText(Q(text)); }

bool LogPage::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == send_line_ || watched == send_line_->lineEdit()) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      emit SendRequested();
      // Returning true consumes the key, so neither the combo box nor its line edit acts on it.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace varnel::ui
