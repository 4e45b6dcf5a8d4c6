// Typed input as the window takes or refuses it, driven with the keys and the
// mouse: Enter, Tab or a click on another cell ends the editor; a refusal
// plays the warning sound and says why in status panel 1 (a Linux desktop has
// no bell), and the cell keeps what it held; a time typed up to a point is
// taken as it reads.

#include <QLineEdit>
#include <QTest>

#include "core/session/grid_columns.h"
#include "core/session/pattern_editor.h"
#include "core/session/schedule_editor.h"
#include "core/session/table_editor.h"
#include "tests/ui/window_fixture.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/schedule_page.h"
#include "ui/pages/table_page.h"
#include "ui/qt_text.h"
#include "ui/status_progress.h"

namespace varnel::ui::testing {
namespace {

enum class Leave { Enter, Tab, Click };

class RefusedInputTest : public WindowTest {
 protected:
  // The page's grid, with table or pattern 1 chosen.
  QTableView* GridOf(varnel::Page page) {
    MainWindow& w = *window;
    w.ShowPage(page);
    QApplication::processEvents();
    if (page == varnel::Page::Table) {
      w.table_page()->number_list()->setCurrentIndex(0);
      return w.table_page()->grid();
    }
    if (page == varnel::Page::Pattern) {
      w.pattern_page()->number_list()->setCurrentIndex(0);
      return w.pattern_page()->grid();
    }
    return w.schedule_page()->grid();
  }
};

TEST_F(RefusedInputTest, ARefusalSaysWhyAndAPartlyTypedTimeIsTakenAsItReads) {
  struct Case {
    const char* name;
    varnel::Page page;
    int col;
    const char* keys;   // typed over the text the editor opened with
    Leave leave;
    const char* told;   // status panel 1 afterwards
    const char* shown;  // the cell afterwards; nullptr: as before
  };
  const Case cases[] = {
      {"a time past the day, Enter", varnel::Page::Table, kTblColTime, "250000", Leave::Enter, kLastTimeOfDayText,
       nullptr},
      {"a time typed to the minutes, Tab", varnel::Page::Table, kTblColTime, "0835", Leave::Tab, "", "08:35:00"},
      {"a time typed to the minutes, a click elsewhere", varnel::Page::Table, kTblColTime, "0940", Leave::Click, "",
       "09:40:00"},
      {"a record time past --:99:59", varnel::Page::Pattern, kPtnColTime, "9960", Leave::Enter, kLastRecordTimeText,
       nullptr},
      {"a year the device cannot keep", varnel::Page::Schedule, kSchColStart, "19990501", Leave::Enter,
       kSchYearRangeText, nullptr},
      {"a date that does not exist, a click elsewhere", varnel::Page::Schedule, kSchColStart, "20250231",
       Leave::Click, kSchNoSuchDateText, nullptr},
  };
  MainWindow& w = Start();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QLabel* panel1 = w.status_panels()->panel(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTableView* grid = GridOf(c.page);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, c.col));
    const QString before = grid->model()->index(0, c.col).data().toString();
    panel1->clear();
    prompter.beeps = 0;

    QTest::keyClick(grid, Qt::Key_Return);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "Enter opened no editor";
    editor->selectAll();
    QTest::keyClicks(editor, c.keys);
    switch (c.leave) {
      case Leave::Enter:
        QTest::keyClick(editor, Qt::Key_Return);
        break;
      case Leave::Tab:
        QTest::keyClick(editor, Qt::Key_Tab);
        break;
      case Leave::Click: {
        const QRect other = grid->visualRect(grid->model()->index(0, c.col + 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, other.center());
        break;
      }
    }
    for (int i = 0; i < 3; ++i) QApplication::processEvents();

    EXPECT_EQ(panel1->text(), Q(c.told));
    EXPECT_EQ(prompter.beeps, *c.told ? 1 : 0);
    EXPECT_EQ(grid->model()->index(0, c.col).data().toString(), c.shown ? Q(c.shown) : before);
    EXPECT_FALSE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "the editor stayed open";
  }
}

}  // namespace
}  // namespace varnel::ui::testing
