/*
 * The year check dialog takes a year and an area, runs CheckYear on the device data and lists one
 * finding per line, with the summary in a status label. UpdateButtons ties the enabled state of
 * the buttons to the selections and the list. It runs on every year or area change and after each
 * check. The copy button and the list's context action share one lambda that puts LinesText on the
 * clipboard.
 */
#include "ui/tools/year_check_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/session/tool_rules.h"
#include "core/tools/tool_result.h"
#include "core/tools/year_check.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"
#include "ui/list_popup.h"

namespace varnel::ui {

YearCheckDialog::YearCheckDialog(const DeviceData& data, const std::vector<std::string>& area_names,
                                 QWidget* parent)
    : QDialog(parent), data_(data) {
  setObjectName("YearCheckDlg");
  setWindowTitle(Q("年間チェック"));
  resize(620, 460);
  years_ = new QComboBox(this);
  LimitListRows(years_, 12);
  areas_ = new QComboBox(this);
  LimitListRows(areas_, 20);
  for (const auto& name : area_names) areas_->addItem(Q(name));
  // Starts with no area chosen, so Check stays disabled until one is picked or offered.
  areas_->setCurrentIndex(-1);
  check_ = new QPushButton(Q("チェック"), this);
  check_->setDefault(true);
  auto* copy_button = new QPushButton(Q("コピー"), this);
  list_ = new QListWidget(this);
  list_->setFont(GridFont());
  list_->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* copy = new QAction(Q("結果をコピー(&C)"), list_);
  list_->addAction(copy);
  status_ = new QLabel(this);

  auto* top = new QHBoxLayout;
  top->addWidget(years_);
  top->addWidget(new QLabel(Q("年"), this));
  top->addSpacing(12);
  top->addWidget(new QLabel(Q("地域"), this));
  top->addWidget(areas_);
  top->addStretch(1);
  top->addWidget(check_);
  top->addWidget(copy_button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(list_, 1);
  layout->addWidget(status_);

  auto copy_lines = [this] { QApplication::clipboard()->setText(LinesText()); };
  connect(check_, &QPushButton::clicked, this, &YearCheckDialog::Check);
  connect(copy, &QAction::triggered, this, copy_lines);
  connect(copy_button, &QPushButton::clicked, this, copy_lines);
  // Must be set before UpdateButtons runs, including the runs triggered by SetYears clearing the
  // year list.
  copy_ = copy_button;
  connect(areas_, &QComboBox::currentIndexChanged, this, &YearCheckDialog::UpdateButtons);
  connect(years_, &QComboBox::currentIndexChanged, this, &YearCheckDialog::UpdateButtons);
  UpdateButtons();
}

void YearCheckDialog::UpdateButtons() {
  check_->setEnabled(areas_->currentIndex() >= 0 && years_->currentIndex() >= 0);
  copy_->setEnabled(list_->count() > 0);
  // Copying is offered only when there are result lines.
  for (QAction* a : list_->actions()) a->setEnabled(list_->count() > 0);
}

void YearCheckDialog::SetYears(const QStringList& years, int current) {
  years_->clear();
  years_->addItems(years);
  years_->setCurrentIndex(current);
}

void YearCheckDialog::OfferArea(int area) {
  // The current index and the offered area both go to ToolArea, and its result becomes the
  // selection.
  areas_->setCurrentIndex(ToolArea(areas_->currentIndex(), area));
}

void YearCheckDialog::Check() {
  bool ok = false;
  // The year comes from the combo text. A non-numeric entry or no area returns early and leaves
  // the previous results shown.
  const int year = years_->currentText().toInt(&ok);
  const int area = areas_->currentIndex();
  if (!ok || area < 0) return;
  const YearCheckResult result = CheckYear(data_, year, area);
  list_->clear();
  for (const auto& line : result.findings) list_->addItem(Q(line));
  status_->setText(Q(result.summary));
  // Re-enables copying once the new lines are present.
  UpdateButtons();
}

QString YearCheckDialog::LinesText() const {
  std::vector<std::string> lines;
  for (int i = 0; i < list_->count(); ++i) lines.push_back(S(list_->item(i)->text()));
  // The summary goes last, and only when it is not empty.
  if (!status_->text().isEmpty()) lines.push_back(S(status_->text()));
  return Q(ToolResultText(lines));
}

}  // namespace varnel::ui
