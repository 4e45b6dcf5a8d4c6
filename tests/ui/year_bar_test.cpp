// The schedule grid paints each used entry's year bar: red on the days the
// entry runs, green on days inside its range that no mark matches, black
// outside.

#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "tests/ui/window_fixture.h"
#include "core/data/schedule_ops.h"
#include "ui/pages/schedule_page.h"

namespace varnel::ui::testing {
namespace {

int CountColour(const QImage& image, const QRect& area, QRgb colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  }
  return count;
}

// The first entry set to April 1 .. September 30, 2025 on the given
// weekdays and table, as its year bar is painted in a 1000 x 600 window.
struct PaintedBar {
  QImage image;
  QRect cell;  // the bar's cell in the grid's viewport
  QRect bar;   // inside the cell's margins
};

PaintedBar PaintFirstEntry(MainWindow& w, int weekday_mask, int table) {
  SchItem& item = w.data().Schedule[0];
  item.Kind = kSchDated;
  SetSchDates(item, {2025, 4, 1}, {2025, 9, 30});
  item.WeekdayMask = weekday_mask;
  item.TableNo = table;
  w.resize(1000, 600);
  w.RefreshSchedule();
  QApplication::processEvents();
  QTableView* grid = w.schedule_page()->grid();
  PaintedBar painted;
  painted.cell = grid->visualRect(grid->model()->index(0, kSchColYearBar));
  painted.image = grid->viewport()->grab().toImage();
  painted.bar = painted.cell.adjusted(2, 6, -2, -6) & painted.image.rect();
  return painted;
}

TEST_F(WindowTest, YearBarsShowRunningDaysRedOthersGreenAndBlack) {
  MainWindow& w = Start();
  const auto [image, cell, bar] = PaintFirstEntry(w, 0x3E, 0);  // Monday .. Friday, table 1
  ASSERT_GE(bar.width(), 360);
  EXPECT_GT(CountColour(image, bar, qRgb(0xFF, 0, 0)), 0);
  EXPECT_GT(CountColour(image, bar, qRgb(0, 0x80, 0)), 0);
  EXPECT_GT(CountColour(image, bar, qRgb(0, 0, 0)), 0);
  // Day 0 (January 1) lies outside the range: its line is black.
  EXPECT_EQ(image.pixel(cell.left() + 2, cell.center().y()) & 0xFFFFFF, 0u);
  // April 1, 2025 is a Tuesday and inside: red.
  const int april1 = MonthStartOffset(2025, 4);
  EXPECT_EQ(image.pixel(cell.left() + 2 + april1, cell.center().y()) & 0xFFFFFF, 0xFF0000u);
}

// A new entry has no time table yet: nothing runs, so its bar shows no red.
TEST_F(WindowTest, YearBarOfAnEntryWithoutATableShowsNoRunningDays) {
  MainWindow& w = Start();
  const auto [image, cell, bar] = PaintFirstEntry(w, 0x7F, -1);
  EXPECT_EQ(CountColour(image, bar, qRgb(0xFF, 0, 0)), 0);
  EXPECT_GT(CountColour(image, bar, qRgb(0, 0x80, 0)), 0);
  EXPECT_EQ(w.data().Schedule[0].DayStates[MonthStartOffset(2025, 4)], 2);  // the tools still see it apply
}

// The demo programme on the window's first start (800 x 600): the columns keep their widths whatever the font, so the year
// list and the year bars of January to June show without scrolling. CTest
// runs it once more under Xvfb with an 800 x 600 screen; both font passes of
// scripts/test run it (IPA Gothic alone, and with the Noto CJK fonts).
class SmallScreen : public WindowTest {};

TEST_F(SmallScreen, DemoScheduleShowsTheYearListAndJanuaryToJune) {
  MainWindow& w = Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  dialogs.answers = {VARNEL_SOURCE_DIR "/sim/demo/demo.dat"};
  w.action("OpenAction")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(w.size(), QSize(800, 600));

  QTableView* grid = w.schedule_page()->grid();
  const int defaults[kSchedColumns] = {30, 90, 90, 24, 24, 24, 24, 24, 24, 24, 24, 24, 24, 40, 370};
  for (int c = 0; c < kSchedColumns; ++c) EXPECT_EQ(grid->columnWidth(c), defaults[c]) << "column " << c;
  EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);

  // The bar of the first entry as it is on screen: from its left edge to
  // where the grid's viewport ends.
  const QRect cell = grid->visualRect(grid->model()->index(0, kSchColYearBar));
  const QRect shown = cell & grid->viewport()->rect();
  const int july1 = 2 + MonthStartOffset(2025, 7);  // the first pixel past June 30
  EXPECT_GE(shown.width(), july1) << "the bar shows " << shown.width() << " pixels";
  // And the viewport itself lies inside the window.
  const QPoint right_edge = grid->viewport()->mapTo(&w, shown.topRight());
  EXPECT_LT(right_edge.x(), w.width());

  QWidget* years = w.schedule_page()->year_list();
  const QRect list = QRect(years->mapTo(&w, QPoint(0, 0)), years->size());
  EXPECT_TRUE(w.rect().contains(list)) << "the year list stands at " << list.x() << "," << list.y();
  EXPECT_TRUE(years->isVisible());
}

}  // namespace
}  // namespace varnel::ui::testing
