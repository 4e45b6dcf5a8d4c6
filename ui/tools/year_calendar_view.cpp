/*
 * Draws the year calendar as a fixed page of 1400 × 990 logical units, with twelve month blocks in
 * four columns and three rows, a title above them and a legend below. The painter transform scales
 * that page into whatever rectangle it is given. Paint serves the widget, a printer or a PDF
 * alike. DayRect and DayAt use the same page-to-widget transform as painting, so tooltips and
 * double-clicks land on the cell that was drawn. SetCalendar replaces the data and asks for a
 * repaint.
 */
#include "ui/tools/year_calendar_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "core/common/calendar_rules.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"

namespace varnel::ui {
namespace {

// The page in logical units, A4 landscape (297 : 210).
constexpr double kPageW = 1400;
constexpr double kPageH = 990;
constexpr double kMargin = 20;
constexpr double kTitleH = 44;
// A block is 7 × 46 = 322 units wide, so columns are 18 apart. It is 24 + 18 + 6 × 32 = 234 units
// tall, so rows are 8 apart.
constexpr double kBlockStepX = 340;
constexpr double kBlockStepY = 242;
constexpr double kMonthTitleH = 24;
constexpr double kWeekdayRowH = 18;
constexpr double kCellW = 46;
constexpr double kCellH = 32;
// 20 + 44 + 726 + 6 = 796: just under the third row of month blocks.
constexpr double kLegendTop = kMargin + kTitleH + 3 * kBlockStepY + 6;
constexpr double kLegendRowH = 21;
constexpr int kLegendColumns = 5;
// (1400 − 40) / 5 = 272 units per legend column.
constexpr double kLegendColumnW = (kPageW - 2 * kMargin) / kLegendColumns;

QColor Rgb(uint32_t rgb) { return QColor::fromRgb(rgb); }

QPointF BlockOrigin(int month) {
  const int i = month - 1;
  // Months go left to right, four to a row; for example, month 6 gives column 1 and row 1.
  return {kMargin + (i % 4) * kBlockStepX, kMargin + kTitleH + (i / 4) * kBlockStepY};
}

// The cell of a day in page units.
QRectF CellRect(const CalendarDay& d, int year) {
  const int first_weekday = DayOfWeek(EncodeDate(year, d.month, 1));
  // Days are shifted by the weekday of the 1st. If the 1st falls on weekday 3, day 10 gets slot
  // 12, which is column 5 and row 1. The largest slot is 30 + 6 = 36, which is row 5, so six week
  // rows always fit.
  const int slot = d.day - 1 + first_weekday;
  const QPointF o = BlockOrigin(d.month);
  return {o.x() + (slot % 7) * kCellW, o.y() + kMonthTitleH + kWeekdayRowH + (slot / 7) * kCellH, kCellW, kCellH};
}

// Page units into target: uniform scale, centred.
QTransform PageTransform(const QRectF& target) {
  // The smaller factor keeps the page's proportions and centres it on the other axis. For a 700 ×
  // 990 target, s = 0.5, the page becomes 700 × 495 and dy = 247.5.
  const double s = std::min(target.width() / kPageW, target.height() / kPageH);
  const double dx = target.left() + (target.width() - kPageW * s) / 2;
  const double dy = target.top() + (target.height() - kPageH * s) / 2;
  return QTransform(s, 0, 0, s, dx, dy);
}

QFont PageFont(int pixels, bool bold = false) { return GridFont(pixels, bold); }

void DrawDay(QPainter& p, const CalendarDay& d, const QRectF& r) {
  p.fillRect(r, Rgb(TableColour(d.table)));
  p.setPen(QPen(Qt::white, 1));
  p.drawRect(r);
  // Counts as a holiday only when relation equals that bit value exactly.
  const bool holiday = d.relation == static_cast<int>(kHolidayBit);
  if (holiday) {
    p.setPen(QPen(Rgb(kHolidayColour), 3));
    p.drawRect(r.adjusted(2, 2, -2, -2));
  }
  p.setPen(holiday ? Rgb(kHolidayColour) : QColor(Qt::black));
  p.setFont(PageFont(15, holiday));
  p.drawText(r, Qt::AlignCenter, QString::number(d.day));
  const char* mark = d.relation == static_cast<int>(kDayBeforeHolidayBit)  ? "前"
                     : d.relation == static_cast<int>(kDayAfterHolidayBit) ? "後"
                                                                            : nullptr;
  if (mark) {
    p.setPen(Rgb(kHolidayColour));
    p.setFont(PageFont(10));
    p.drawText(r.adjusted(0, 2, -4, 0), Qt::AlignRight | Qt::AlignTop, Q(mark));
  }
}

void DrawMonthFrame(QPainter& p, int month) {
  const QPointF o = BlockOrigin(month);
  p.setPen(Qt::black);
  p.setFont(PageFont(17, true));
  p.drawText(QRectF(o.x(), o.y(), 7 * kCellW, kMonthTitleH), Qt::AlignLeft | Qt::AlignVCenter,
             Q(std::to_string(month) + "月"));
  p.setFont(PageFont(12));
  for (int w = 0; w < 7; ++w) {
    p.setPen(w == 0 ? Rgb(kHolidayColour) : w == 6 ? QColor(0, 0, 0xC0) : QColor(Qt::black));
    p.drawText(QRectF(o.x() + w * kCellW, o.y() + kMonthTitleH, kCellW, kWeekdayRowH), Qt::AlignCenter,
               Q(WeekdayChars[w]));
  }
}

void DrawSwatch(QPainter& p, int slot, uint32_t colour, const QString& text) {
  const double x = kMargin + (slot % kLegendColumns) * kLegendColumnW;
  // Row 0 holds the explanatory line, so swatches start one legend row lower.
  const double y = kLegendTop + kLegendRowH * (1 + slot / kLegendColumns);
  p.fillRect(QRectF(x, y + 3, 28, kLegendRowH - 6), Rgb(colour));
  p.setPen(Qt::black);
  p.setFont(PageFont(13));
  const QRectF text_rect(x + 34, y, kLegendColumnW - 40, kLegendRowH);
  p.drawText(text_rect, Qt::AlignLeft | Qt::AlignVCenter,
             p.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(text_rect.width())));
}

void DrawLegend(QPainter& p, const YearCalendar& cal) {
  p.setPen(Qt::black);
  p.setFont(PageFont(13));
  p.drawText(QRectF(kMargin, kLegendTop, kPageW - 2 * kMargin, kLegendRowH), Qt::AlignLeft | Qt::AlignVCenter,
             Q("色: その日に実行される時間表　　赤枠・赤字: 祝日　　前/後: 祝日の前日/翌日"));
  // Slot 0 is always the "no table" colour, and the calendar's legend items follow from slot 1.
  DrawSwatch(p, 0, kNoTableColour, Q("時間表なし"));
  int slot = 1;
  for (const auto& item : cal.legend) DrawSwatch(p, slot++, item.colour, Q(LegendText(item)));
}

}  // namespace

YearCalendarView::YearCalendarView(const DeviceData& data, QWidget* parent) : QWidget(parent), data_(data) {
  setMouseTracking(true);
  // At least 60 % of the page, 840 × 594 pixels.
  setMinimumSize(static_cast<int>(kPageW * 0.6), static_cast<int>(kPageH * 0.6));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
}

void YearCalendarView::SetCalendar(YearCalendar calendar) {
  calendar_ = std::move(calendar);
  update();
}

void YearCalendarView::Paint(QPainter& painter, const QRectF& target) const {
  // The save/restore pair leaves the caller's painter as it was, which matters when a printer
  // painter draws further.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // Combines with the painter's existing transform instead of replacing it.
  painter.setTransform(PageTransform(target), true);
  painter.fillRect(QRectF(0, 0, kPageW, kPageH), Qt::white);
  painter.setPen(Qt::black);
  painter.setFont(PageFont(24, true));
  painter.drawText(QRectF(kMargin, kMargin, kPageW - 2 * kMargin, kTitleH - 8), Qt::AlignLeft | Qt::AlignVCenter,
                   Q(std::to_string(calendar_.year) + "年　年間カレンダー"));
  // Frames come first and day cells after, so the cells sit under the weekday row.
  for (int m = 1; m <= 12; ++m) DrawMonthFrame(painter, m);
  for (const auto& d : calendar_.days) DrawDay(painter, d, CellRect(d, calendar_.year));
  DrawLegend(painter, calendar_);
  painter.restore();
}

QRectF YearCalendarView::DayRect(int day_index) const {
  // An out-of-range index gives an empty rectangle.
  if (day_index < 0 || day_index >= static_cast<int>(calendar_.days.size())) return {};
  return PageTransform(QRectF(rect())).mapRect(CellRect(calendar_.days[day_index], calendar_.year));
}

int YearCalendarView::DayAt(const QPointF& pos) const {
  // Maps the widget point back to page units. Points in the centring margins or between cells
  // match no cell and give -1.
  const QPointF page = PageTransform(QRectF(rect())).inverted().map(pos);
  for (size_t j = 0; j < calendar_.days.size(); ++j) {
    if (CellRect(calendar_.days[j], calendar_.year).contains(page)) return static_cast<int>(j);
  }
  return -1;
}

void YearCalendarView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter, QRectF(rect()));
}

// Tooltip events are handled here in every case. On a miss, any tooltip is hidden. On a hit,
// passing the cell's rectangle makes Qt hide the tip once the cursor leaves that cell.
bool YearCalendarView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const int j = DayAt(help->pos());
    if (j < 0) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), Q(CalendarDayTip(calendar_.days[j], data_)), this,
                         DayRect(j).toAlignedRect());
    }
    return true;
  }
  return QWidget::event(event);
}

void YearCalendarView::mouseDoubleClickEvent(QMouseEvent* event) {
  // Only a double-click on a day cell emits. Other double-clicks do nothing.
  const int j = DayAt(event->position());
  if (j >= 0) emit DayActivated(calendar_.days[j].date);
}

}  // namespace varnel::ui
