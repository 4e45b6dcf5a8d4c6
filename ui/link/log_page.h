#pragma once
// The communication log page "通信ログ": the send line with its button and
// the close button above the navy list of exchanges.

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>
#include <QWidget>
#include <string>
#include <vector>

namespace varnel::ui {

class LogPage : public QWidget {
  Q_OBJECT
 public:
  explicit LogPage(QWidget* parent);

  QListWidget* list() const { return list_; }
  QComboBox* send_line() const { return send_line_; }
  QToolButton* send_button() const { return send_button_; }
  QToolButton* close_button() const { return close_button_; }

  void SetSendAction(QAction* action);
  // The commands of the list's context menu.
  void SetContextActions(const std::vector<QAction*>& actions);
  // Follows the log: appends what is new (or starts again after a clear),
  // selects the last line and repaints at once.
  void ShowLines(const std::vector<std::string>& lines);
  // The send line's drop-down items, most recent first; the edit text stays.
  void ShowHistory(const std::vector<std::string>& items);
  std::string SendText() const;
  void SetSendText(const std::string& text);

 signals:
  // Enter in the send line (the key itself is swallowed).
  void SendRequested();
  void CloseRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QListWidget* list_;
  QComboBox* send_line_;
  QToolButton* send_button_;
  QToolButton* close_button_;
};

}  // namespace varnel::ui
