// Layout on the desktop: drop-down lists open as a short scrolled list.

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QTest>

#include "tests/ui/window_fixture.h"
#include "ui/pages/pattern_page.h"

namespace varnel::ui::testing {
namespace {

// The No. list of the 50 patterns: ten rows and a scroll bar, not a menu of
// all fifty over the whole screen (as the Fusion style opens a fixed list).
TEST_F(WindowTest, PatternNumberListOpensAsTenRows) {
  MainWindow& w = Start();
  w.ShowPage(Page::Pattern);
  QComboBox* list = w.pattern_page()->number_list();
  list->showPopup();
  QAbstractItemView* rows = list->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(rows->window()));
  const int row = rows->sizeHintForRow(0);
  EXPECT_LE(rows->window()->height(), 11 * row + 2 * rows->window()->contentsMargins().top() + 8);
  EXPECT_LT(rows->window()->height(), w.screen()->availableGeometry().height() / 2);
  list->hidePopup();
}

}  // namespace
}  // namespace varnel::ui::testing
