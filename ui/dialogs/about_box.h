#pragma once
// "バージョン情報": the program's and the device firmware's versions and the
// maker's notice.

#include <QDialog>
#include <QLabel>

namespace varnel::ui {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent);
  // Fills the labels for the firmware version read last (0: not yet read).
  void Prepare(int firmware_version, const QString& notice);

  QLabel* version() const { return version_; }
  QLabel* unit_version() const { return unit_version_; }
  QLabel* notice() const { return notice_; }

 private:
  QLabel* product_name_;
  QLabel* version_;
  QLabel* unit_version_;
  QLabel* notice_;
  QLabel* license_;
};

}  // namespace varnel::ui
