// Layout on the desktop: drop-down lists open as a short scrolled list, and
// no two items a menu shows on a page share an access key.

#include <QAbstractItemView>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <map>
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

TEST_F(WindowTest, NoTwoItemsOfAMenuShareAnAccessKeyOnAnyPage) {
  MainWindow& w = Start();
  w.SetLogSheetVisible(true);
  for (const Page page : {Page::Schedule, Page::Table, Page::Pattern, Page::Setup, Page::Log}) {
    w.ShowPage(page);
    w.UpdateActions();
    for (QAction* top : w.menuBar()->actions()) {
      std::map<QChar, QString> keys;
      for (QAction* item : top->menu()->actions()) {
        if (item->isSeparator() || !item->isVisible()) continue;
        const qsizetype amp = item->text().indexOf(QRegularExpression("&[^&]"));
        if (amp < 0) continue;
        const QChar key = item->text()[amp + 1].toUpper();
        const auto [at, fresh] = keys.emplace(key, item->text());
        EXPECT_TRUE(fresh) << "page " << static_cast<int>(page) << ": " << at->second.toStdString() << " and "
                           << item->text().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace varnel::ui::testing
