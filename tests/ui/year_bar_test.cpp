// The schedule grid paints each used entry's year bar: red on the days the
// entry runs, green on days inside its range that no mark matches, black
// outside.

#include <QImage>
#include <QTableView>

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

TEST_F(WindowTest, YearBarsShowRunningDaysRedOthersGreenAndBlack) {
  MainWindow& w = Start();
  SchItem& item = w.data().Schedule[0];
  item.Kind = kSchDated;
  SetSchDates(item, {2025, 4, 1}, {2025, 9, 30});
  item.WeekdayMask = 0x3E;  // Monday .. Friday
  item.TableNo = 0;
  w.resize(1000, 600);
  w.RefreshSchedule();
  QApplication::processEvents();

  QTableView* grid = w.schedule_page()->grid();
  const QRect cell = grid->visualRect(grid->model()->index(0, kSchColYearBar));
  const QImage image = grid->viewport()->grab().toImage();
  const QRect bar = cell.adjusted(2, 6, -2, -6) & image.rect();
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

}  // namespace
}  // namespace varnel::ui::testing
