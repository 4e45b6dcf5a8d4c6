/*
 * A tool window that lists the sun data of one area and year. The area box starts with no choice,
 * and today_ and export_ stay disabled until an area is chosen, given by Prepare or picked by the
 * operator. Each non-spontaneous show restores the placement, widens the window to fit every
 * column, picks the year through year_choice_, and fills the model. Picking a year in the list, or
 * Today, records it in year_choice_, so later showings open on that year. Hiding saves the
 * placement, and VisibilityChanged reports both showing and hiding.
 */
#include "ui/tools/sun_list_window.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/common/calendar_rules.h"
#include "core/io/file_error.h"
#include "core/text/text_list_file.h"
#include "ui/qt_text.h"
#include "ui/tools/tool_placement.h"
#include "ui/list_popup.h"

namespace varnel::ui {

namespace {

constexpr const char* kName = "SunListForm";

// The button fires the action, and takes its enabled state from the action's changed signal, so it
// follows from the first setEnabled call that alters the action.
QPushButton* ActionButton(QAction* action, const char* name, QWidget* parent) {
  auto* button = new QPushButton(action->text(), parent);
  button->setObjectName(name);
  QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
  QObject::connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
  return button;
}

}  // namespace

SunListWindow::SunListWindow(const std::vector<std::string>& area_names, SettingsStore& ini, const Clock& clock,
                             Prompter& prompter, FileDialogs& dialogs, std::string home_dir, QWidget* owner)
    : QWidget(owner, Qt::Tool),
      ini_(ini),
      clock_(clock),
      prompter_(prompter),
      dialogs_(dialogs),
      home_dir_(std::move(home_dir)) {
  setObjectName(kName);
  setWindowTitle(Q("日出・日没リスト"));

  area_ = new QComboBox(this);
  area_->setObjectName("AreaComboBox");
  LimitListRows(area_, 20);
  for (const auto& name : area_names) area_->addItem(Q(name));
  // No area at first, so Prepare can supply one and UpdateActions disables both actions.
  area_->setCurrentIndex(-1);
  year_list_ = new QComboBox(this);
  year_list_->setObjectName("YearComboBox");
  LimitListRows(year_list_, 10);
  today_ = new QAction(Q("本日"), this);
  today_->setObjectName("TodayAction");
  export_ = new QAction(Q("エクスポート..."), this);
  export_->setObjectName("ExportAction");
  model_ = new SunListModel(this);
  grid_ = MakeSunListGrid(model_, this);

  auto* bar = new QHBoxLayout;
  bar->addWidget(new QLabel(Q("地域"), this));
  bar->addWidget(area_);
  bar->addWidget(year_list_);
  bar->addWidget(new QLabel(Q("年"), this));
  bar->addWidget(ActionButton(today_, "TodayButton", this));
  bar->addStretch(1);
  bar->addWidget(ActionButton(export_, "ExportBtn", this));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(bar);
  layout->addWidget(grid_, 1);

  // activated fires only on the operator's picks, not on setCurrentIndex, so Prepare's choice does
  // not refill here.
  connect(area_, &QComboBox::activated, this, [this] {
    Fill();
    UpdateActions();
  });
  // Text that is not a number leaves year_ and the recorded choice as they were; Fill still runs
  // with the old year.
  connect(year_list_, &QComboBox::activated, this, [this] {
    bool ok = false;
    const int y = year_list_->currentText().toInt(&ok);
    if (ok) {
      year_ = y;
      year_choice_.Choose(y);
    }
    Fill();
  });
  connect(today_, &QAction::triggered, this, &SunListWindow::Today);
  connect(export_, &QAction::triggered, this, &SunListWindow::Export);
  UpdateActions();
}

int SunListWindow::CurrentYear() const { return DecodeDate(clock_.Now()).Year; }

// setCurrentIndex emits no activated, so nothing refills here; the list fills in showEvent, which
// also reads schedule_year_.
void SunListWindow::Prepare(int settings_area, int schedule_year) {
  if (area_->currentIndex() < 0) area_->setCurrentIndex(settings_area);
  schedule_year_ = schedule_year;
  UpdateActions();
}

void SunListWindow::UpdateActions() {
  const bool area = area_->currentIndex() >= 0;
  today_->setEnabled(area);
  export_->setEnabled(area);
}

// Twelve years around the one listed, that one chosen.
void SunListWindow::ShowYears() {
  year_list_->clear();
  for (int y : SunListYears(year_)) year_list_->addItem(QString::number(y));
  // If year_ is not among the listed years, findText gives -1 and the list shows no choice.
  year_list_->setCurrentIndex(year_list_->findText(QString::number(year_)));
}

void SunListWindow::Fill() {
  // Without an area the model keeps its rows. The combo index is the area number, in the order
  // area_names gave.
  if (area_->currentIndex() < 0) return;
  model_->SetRows(FillSunList(area_->currentIndex(), year_));
}

void SunListWindow::Today() {
  // Also reachable by a direct call, so the enabled check guards calls that bypass the action.
  if (!today_->isEnabled()) return;
  year_ = CurrentYear();
  year_choice_.Choose(year_);
  ShowYears();
  Fill();
  const DateParts today = DecodeDate(clock_.Now());
  // One row per day from the first: the row is DayOfYear - 1, so DayOfYear 1 gives row 0.
  const QModelIndex row = model_->index(DayOfYear(today.Year, today.Month, today.Day) - 1, 0);
  grid_->setCurrentIndex(row);
  grid_->selectRow(row.row());
  grid_->scrollTo(row);
}

// Exports the rows the model holds, not a fresh computation. A cancelled dialog returns quietly,
// and a FileError is shown as an error message.
void SunListWindow::Export() {
  if (!export_->isEnabled()) return;
  const auto path =
      dialogs_.SavePath({"CSVファイル (*.csv)", "*.csv", "csv", home_dir_, "日出・日没リストのエクスポート"});
  if (!path) return;
  try {
    SaveListToFile(*path, SunListCsvLines(model_->rows()));
  } catch (const FileError& e) {
    prompter_.ShowError(prompter_.Words(e.Problem()));
  }
}

void SunListWindow::showEvent(QShowEvent* event) {
  // Only shows made by the program, not the window system's, restore placement and refill.
  if (!event->spontaneous()) {
    RestoreToolPlacement(this, ini_, kName, {100, 100, 710, 600});
    for (int c = 0; c < kSunListColumns; ++c) grid_->setColumnWidth(c, kSunListWidths[c]);
    // Wide enough for every column, 備考 the last, beside the scroll bar.
    int columns = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
    // Frame on both sides, plus the vertical scroll bar, plus every column, plus the layout's side
    // margins. The window only grows to this, never shrinks.
    for (int c = 0; c < kSunListColumns; ++c) columns += kSunListWidths[c];
    const QMargins margins = layout()->contentsMargins();
    const int fits = columns + margins.left() + margins.right();
    if (width() < fits) resize(fits, height());
    // A year chosen earlier in this run wins; otherwise the schedule page's year, or the clock's
    // year when that is 0 or less.
    year_ = year_choice_.Year(schedule_year_ > 0 ? schedule_year_ : CurrentYear());
    ShowYears();
    Fill();
    UpdateActions();
    // Lets the owner keep the menu's check mark in step.
    emit VisibilityChanged(true);
  }
  QWidget::showEvent(event);
}

void SunListWindow::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) {
    // close() on a shown window arrives here, so placement is saved however the list is closed.
    SaveToolPlacement(this, ini_, kName);
    emit VisibilityChanged(false);
  }
  QWidget::hideEvent(event);
}

}  // namespace varnel::ui
