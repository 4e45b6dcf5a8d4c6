/*
 * Shows one line per difference above a summary label, in a window closed with its Close button.
 * ShowResult replaces both and shows the window without blocking, so calling it again replaces the
 * last result.
 */
#include "ui/link/compare_dialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace varnel::ui {

CompareDialog::CompareDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Q("照合"));
  resize(560, 360);
  list_ = new QListWidget(this);
  summary_ = new QLabel(this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(summary_);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CompareDialog::ShowResult(const std::vector<std::string>& lines, const std::string& summary) {
  list_->clear();
  for (const auto& line : lines) list_->addItem(Q(line));
  summary_->setText(Q(summary));
  show();
  raise();
}

}  // namespace varnel::ui
