#pragma once
// The result part of the two check dialogs: the list of result lines with
// its pop-up item "結果をコピー(&C)" (enabled while the list has lines) and
// the status bar's one text.

#include <QAction>
#include <QListWidget>
#include <QStatusBar>
#include <QWidget>

#include "core/tools/tool_result.h"

namespace varnel::ui {

class ResultPane : public QWidget {
  Q_OBJECT
 public:
  explicit ResultPane(QWidget* parent);

  // The lines and the status text of a finished check.
  void Show(const ToolResult& result);
  std::vector<std::string> Lines() const;
  QString StatusText() const;

  QListWidget* list() const { return list_; }
  QAction* copy_action() const { return copy_; }

 private:
  QListWidget* list_;
  QStatusBar* status_;
  QAction* copy_;
};

}  // namespace varnel::ui
