#pragma once
// "照合": the differences between the device and the data in the editor,
// one line per differing item, with the count (or "一致しました") below.

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <string>
#include <vector>

namespace varnel::ui {

class CompareDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CompareDialog(QWidget* parent);

  QListWidget* list() const { return list_; }
  QLabel* summary() const { return summary_; }

  void ShowResult(const std::vector<std::string>& lines, const std::string& summary);

 private:
  QListWidget* list_;
  QLabel* summary_;
};

}  // namespace varnel::ui
