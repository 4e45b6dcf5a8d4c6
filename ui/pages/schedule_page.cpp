/*
 * A schedule page built on the shared grid page. It adds a clock label and a year list laid over
 * the top panel, and a header that draws year bars. The current year lives in the window state:
 * the delegate and the header read it through one lambda at call time, and the year list writes
 * it. Refresh asks the editor to resolve that year before reloading the grid and repainting the
 * header. Commands, keys and double clicks go to the schedule editor, and the page moves to the
 * cell it returns.
 */
#include "ui/pages/schedule_page.h"

#include <QHeaderView>
#include <cstdio>

#include "core/data/names.h"
#include "core/session/page_rules.h"
#include "ui/actions/action_ids.h"
#include "ui/fonts.h"
#include "ui/grids/sched_header.h"
#include "ui/list_popup.h"
#include "ui/pages/grid_view.h"
#include "ui/qt_text.h"

namespace varnel::ui {

namespace {

const GridPageDef kSchedPageDef{Page::Schedule,  "ScheduleSheet", "SchedGrid", "EditSchPopupMenu",
                                kHelpSchedPopup, false,           &SchedPopupMenu()};

}  // namespace

SchedulePage::SchedulePage(ScheduleEditor& editor, EditSession& edits, WindowState& state, QWidget* parent)
    : GridPage(editor, edits, kSchedPageDef, parent), editor_(editor), state_(state) {
  // Evaluated on each call, so the delegate and the header follow later changes to CurYear.
  auto year = [this] { return static_cast<int>(state_.CurYear); };
  delegate()->SetYear(year);

  // The clock and the year list stand at fixed places of the top panel.
  top()->setObjectName("SchedTopPanel");
  top()->setFixedHeight(28);
  time_label_ = new QLabel(top());
  time_label_->setObjectName("TimeLabel");
  // Placed by fixed geometry rather than a layout; the year list is positioned separately by
  // PlaceYearList.
  time_label_->setGeometry(2, 3, 247, 21);
  time_label_->setAlignment(Qt::AlignCenter);
  time_label_->setFont(GridFont(19, true));
  time_label_->setAutoFillBackground(true);
  time_label_->setStyleSheet("QLabel { background-color: #C0DCC0; color: black; }");
  year_list_ = new QComboBox(top());
  year_list_->setObjectName("YearComboBox");
  LimitListRows(year_list_, 12);
  year_caption_ = new QLabel(Q("年"), top());

  // Replaces the grid's header after GridPage built the view, so the shared header setup is
  // applied again to this one.
  auto* header = new SchedHeader(year, grid());
  grid()->setHorizontalHeader(header);
  SetUpGridHeader(header);

  // Filled under a signal blocker, so choosing the first item does not run the handler connected
  // below.
  FillYears();
  connect(year_list_, &QComboBox::currentIndexChanged, this, [this](int) {
    bool ok = false;
    // Text that does not parse leaves the year unchanged, but the page still refreshes.
    const int y = year_list_->currentText().toInt(&ok);
    if (ok) state_.CurYear = static_cast<uint16_t>(y);
    Refresh();
  });
  // Any column resize can move the year bar column, so the list follows it.
  connect(header, &QHeaderView::sectionResized, this, [this] { PlaceYearList(); });
}

bool SchedulePage::CommandEnabled(int rule, int row) const {
  return editor_.Enabled(static_cast<SchedCommand>(rule), row);
}

void SchedulePage::RunCommand(int rule) { MoveTo(editor_.Run(static_cast<SchedCommand>(rule), Current())); }

void SchedulePage::FillYears() {
  const QSignalBlocker block(year_list_);
  year_list_->clear();
  // Lists twelve years, from two before to nine after the current one, so index 2 is the current
  // year. Example: year Y lists Y-2..Y+9 and selects Y.
  for (int y = state_.CurYear - 2; y <= state_.CurYear + 9; ++y) year_list_->addItem(QString::number(y));
  year_list_->setCurrentIndex(2);
}

void SchedulePage::Refresh() {
  // Must run before Reload so the grid reads the day states of the year now chosen.
  editor_.ResolveYear(state_.CurYear);
  Reload();
  // The header draws the year bars, so its viewport is repainted explicitly.
  grid()->horizontalHeader()->viewport()->update();
}

// Enter on a mark cell, Space and Delete are the page's.
bool SchedulePage::CellKey(QKeyEvent* key, GridCell at) {
  SchedKey k;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter is left to the grid's own editing when the cell has an editor; only cells without
      // one take it here.
      if (editor_.EditorKind(at) != CellEditorKind::None) return false;
      k = SchedKey::Enter;
      break;
    case Qt::Key_Space:
      k = SchedKey::Space;
      break;
    case Qt::Key_Delete:
      k = SchedKey::Delete;
      break;
    default:
      return false;
  }
  MoveTo(editor_.Key(at, k));
  return true;
}

void SchedulePage::CellDoubleClicked(GridCell at) { MoveTo(editor_.DoubleClick(at)); }

void SchedulePage::ShowClock(DateValue now) {
  const DateParts d = DecodeDate(now);
  const TimeParts t = DecodeTime(now);
  char text[64];
  // Prints a two-digit year and the weekday characters indexed by day of week. The 64-byte buffer
  // bounds the text.
  std::snprintf(text, sizeof text, "%02d/%02d/%02d(%s) %02d:%02d:%02d", d.Year % 100, d.Month, d.Day,
                WeekdayChars[DayOfWeek(now)], t.Hour, t.Minute, t.Second);
  time_label_->setText(Q(text));
}

void SchedulePage::PlaceYearList() {
  // Adding the frame width lines the list up with the left edge of the year bar column as seen in
  // the top panel.
  const int x = grid()->horizontalHeader()->sectionViewportPosition(kSchColYearBar) + grid()->frameWidth();
  year_list_->setGeometry(x, 3, 80, 22);
  // The caption sits 4 pixels to the right of the 80-pixel list.
  year_caption_->setGeometry(x + 80 + 4, 3, 30, 22);
}

}  // namespace varnel::ui
