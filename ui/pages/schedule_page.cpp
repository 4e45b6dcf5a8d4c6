#include "ui/pages/schedule_page.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <cstdio>

#include "core/session/grid_cells.h"
#include "core/session/schedule_view.h"
#include "ui/fonts.h"
#include "ui/grids/cell_delegate.h"
#include "ui/grids/sched_header.h"
#include "ui/pages/grid_view.h"
#include "ui/qt_text.h"

namespace varnel::ui {

SchedulePage::SchedulePage(DeviceData& data, WindowState& state, QWidget* parent)
    : QWidget(parent), data_(data), state_(state) {
  setObjectName("ScheduleSheet");
  auto year = [this] { return static_cast<int>(state_.CurYear); };
  model_ = new GridModel(
      kSchedColumns, &SchedHeading, [this] { return SchedRowCount(data_); },
      [this](int row, int col) { return SchedCell(data_, row, col); }, kSchItemCount, this);
  auto* delegate = new CellDelegate(this);
  delegate->SetYearBarSource(&data_, year);

  top_panel_ = new QWidget(this);
  top_panel_->setObjectName("SchedTopPanel");
  top_panel_->setFixedHeight(28);
  time_label_ = new QLabel(top_panel_);
  time_label_->setObjectName("TimeLabel");
  time_label_->setGeometry(2, 3, 247, 21);
  time_label_->setAlignment(Qt::AlignCenter);
  time_label_->setFont(GridFont(19, true));
  time_label_->setAutoFillBackground(true);
  time_label_->setStyleSheet("QLabel { background-color: #C0DCC0; color: black; }");
  year_list_ = new QComboBox(top_panel_);
  year_list_->setObjectName("YearComboBox");
  year_list_->setMaxVisibleItems(12);
  year_caption_ = new QLabel(Q("年"), top_panel_);

  grid_ = MakeGridView(model_, delegate, this);
  grid_->setObjectName("SchedGrid");
  auto* header = new SchedHeader(year, grid_);
  grid_->setHorizontalHeader(header);
  header->setFont(GridFont());
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setHighlightSections(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(top_panel_);
  layout->addWidget(grid_);

  FillYears();
  connect(year_list_, &QComboBox::currentIndexChanged, this, [this](int) {
    bool ok = false;
    const int y = year_list_->currentText().toInt(&ok);
    if (ok) state_.CurYear = static_cast<uint16_t>(y);
    Refresh();
  });
  connect(header, &QHeaderView::sectionResized, this, [this] { PlaceYearList(); });
}

void SchedulePage::FillYears() {
  const QSignalBlocker block(year_list_);
  year_list_->clear();
  for (int y = state_.CurYear - 2; y <= state_.CurYear + 9; ++y) year_list_->addItem(QString::number(y));
  year_list_->setCurrentIndex(2);
}

void SchedulePage::Refresh() {
  ResolveShownYear(data_, state_.CurYear);
  model_->Reload();
  grid_->horizontalHeader()->viewport()->update();
  emit Refreshed();
}

void SchedulePage::ShowClock(DateValue now) {
  static const char* const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
  const DateParts d = DecodeDate(now);
  const TimeParts t = DecodeTime(now);
  char text[64];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d(%s) %02d:%02d:%02d", d.Year % 100, d.Month, d.Day,
                kWeekdays[DayOfWeek(now)], t.Hour, t.Minute, t.Second);
  time_label_->setText(Q(text));
}

void SchedulePage::PlaceYearList() {
  const int x = grid_->horizontalHeader()->sectionViewportPosition(kSchColYearBar) + grid_->frameWidth();
  year_list_->setGeometry(x, 3, 80, 22);
  year_caption_->setGeometry(x + 80 + 4, 3, 30, 22);
}

}  // namespace varnel::ui
