// The schedule page driven as an operator drives it: keys and clicks on the
// real grid, its cell editor, its drop-down list, its menus and shortcuts.

#include <QLineEdit>
#include <QPointer>
#include <QMenuBar>
#include <QTableView>
#include <QTest>

#include "core/data/schedule_ops.h"
#include "tests/ui/window_fixture.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/pages/schedule_page.h"

namespace varnel::ui::testing {
namespace {

class SchedulePageTest : public WindowTest {
 protected:
  // Gives the grid the focus before waiting for the window to become active, so later key clicks
  // aimed at the grid reach it. The check is EXPECT rather than ASSERT because ASSERT's early
  // return cannot be used in a function that returns a reference.
  MainWindow& StartOnGrid() {
    MainWindow& w = Start();
    QTableView* grid = w.schedule_page()->grid();
    w.activateWindow();
    grid->setFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    return w;
  }
  QTableView* Grid() { return window->schedule_page()->grid(); }
  // Rows here are one-based, matching the rows of GridCell from Current(), so Goto(1,
  // kSchColStart) selects model row 0.
  void Goto(int row, int col) { Grid()->setCurrentIndex(Grid()->model()->index(row - 1, col)); }
  GridCell Current() { return window->schedule_page()->Current(); }
  // Types into the cell editor that has the focus.
  void TypeIntoEditor(const char* keys) {
    // The editor must already be open, from Enter or a typed character. A failed ASSERT here
    // leaves only this helper, not the calling test.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, keys);
    QTest::keyClick(editor, Qt::Key_Return);
    // The commit and the grid's update after it are both queued.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  // Writes straight into the data set, past the grid, giving entry i an end date through
  // CommitSchDate and a table number. The grid shows it only after RefreshSchedule, which every
  // caller calls next.
  void AddEntry(int i, int table) {
    SchItem& e = window->data().Schedule[i];
    e = CommitSchDate(e, kSchColEnd, "2025/12/31").entry;
    e.TableNo = table;
  }
};

TEST_F(SchedulePageTest, TypingADateIntoTheEmptyRowCreatesAnEntryAndMovesOn) {
  MainWindow& w = StartOnGrid();
  Goto(1, kSchColStart);
  // The first character opens the masked editor over today's date and replaces it.
  QTest::keyClick(Grid(), Qt::Key_X);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  // The opening X and these seven characters make XXXX0320: an X year with month 03 and day 20.
  // The entry therefore becomes an every-year entry, and its end is filled in as XXXX/12/31.
  TypeIntoEditor("XXX0320");
  const SchItem& e = w.data().Schedule[0];
  EXPECT_EQ(e.Kind, kSchEveryYear);
  EXPECT_EQ(SchDateCellText(e, kSchColStart), "XXXX/03/20");
  EXPECT_EQ(SchDateCellText(e, kSchColEnd), "XXXX/12/31");
  // After the commit the cursor moves from the start column to the end column of the same row.
  EXPECT_EQ(Current(), (GridCell{1, kSchColEnd}));
  EXPECT_EQ(Grid()->model()->rowCount(), 2);  // the entry and a new empty row
  EXPECT_EQ(Grid()->model()->index(0, kSchColStart).data().toString(), "XXXX/03/20");
  EXPECT_TRUE(w.windowTitle().endsWith(QString::fromUtf8(" - 変更有:F:R")));

  // A refused date leaves the entry alone; Enter on a date cell opens the editor.
  QTest::keyClick(Grid(), Qt::Key_Return);
  ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
  // selectAll makes the typed text replace the whole masked value instead of going in at the
  // caret.
  qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
  TypeIntoEditor("XXXX0131");
  // The end date and the cursor are both unchanged, which shows the typed value was not taken.
  EXPECT_EQ(SchDateCellText(e, kSchColEnd), "XXXX/12/31");
  EXPECT_EQ(Current(), (GridCell{1, kSchColEnd}));
}

TEST_F(SchedulePageTest, SpaceAndDoubleClickToggleMarksAndCtrlZUndoes) {
  MainWindow& w = StartOnGrid();
  AddEntry(0, 0);
  w.RefreshSchedule();
  // The flags are cleared so the title check below shows that the Space press alone marked the
  // data as changed.
  w.state().FileModified = w.state().DeviceModified = false;
  Goto(1, 9);  // 土
  QTest::keyClick(Grid(), Qt::Key_Space);
  EXPECT_EQ(w.data().Schedule[0].WeekdayMask, 0x40u);
  // Space both toggles the mark and moves the cursor on to the holiday column.
  EXPECT_EQ(Current(), (GridCell{1, kSchColHoliday}));
  EXPECT_EQ(Grid()->model()->index(0, 9).data().toString(), QString::fromUtf8("●"));
  EXPECT_TRUE(w.windowTitle().contains(":F:R"));
  // The year bar follows at once: Saturdays of 2025 now run (January 4).
  EXPECT_EQ(w.data().Schedule[0].DayStates[3], 2);

  const QRect cell = Grid()->visualRect(Grid()->model()->index(0, 3));
  // The single click makes column 3 current, so the double click toggles that cell. Bit 0x01 joins
  // 0x40 to give 0x41.
  QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(w.data().Schedule[0].WeekdayMask, 0x41u);

  QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.data().Schedule[0].WeekdayMask, 0x40u);
  EXPECT_EQ(Grid()->model()->index(0, 3).data().toString(), QString());
  // Two Ctrl+Z presses take back the double click and then the Space, newest first. Ctrl+Y and
  // Ctrl+Shift+Z then each redo one step in the same history.
  QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.data().Schedule[0].WeekdayMask, 0u);
  EXPECT_EQ(w.data().Schedule[0].DayStates[3], 1);
  QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(w.data().Schedule[0].WeekdayMask, 0x40u);
  QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.data().Schedule[0].WeekdayMask, 0x41u);
}

TEST_F(SchedulePageTest, TheTableDropDownSetsTheTable) {
  MainWindow& w = StartOnGrid();
  AddEntry(0, 0);
  // Only tables with steps are offered: indices 2 and 5 here, shown one-based, with "6" second.
  w.data().Tables[2].Steps[0].Kind = kStepClock;
  w.data().Tables[5].Steps[0].Kind = kStepClock;
  w.RefreshSchedule();
  Goto(1, kSchColTable);
  QTest::keyClick(Grid(), Qt::Key_Return);
  ASSERT_NE(FocusedPopupList(), nullptr);
  const QPointer<QComboBox> list = Grid()->findChild<QComboBox*>("SelTableComboBox");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->itemText(1), "6");
  EXPECT_EQ(list->currentIndex(), -1);  // table 1 has no steps
  ASSERT_TRUE(ChooseInPopup("6", window.get()));
  EXPECT_TRUE(!list || !list->isVisible());  // the list's editor has gone
  EXPECT_EQ(w.data().Schedule[0].TableNo, 5);
  // The cell shows the one-based number with a leading space.
  EXPECT_EQ(Grid()->model()->index(0, kSchColTable).data().toString(), " 6");
  EXPECT_TRUE(w.windowTitle().contains(":F:R"));

  // Esc leaves the table as it is.
  Goto(1, kSchColTable);
  QTest::keyClick(Grid(), Qt::Key_Return);
  QAbstractItemView* popup = FocusedPopupList();
  ASSERT_NE(popup, nullptr);
  // Home moves the highlight to another item, so Esc is tested against a changed highlight. The
  // wait lets the popup close before Ctrl+Z goes to the grid.
  QTest::keyClick(popup, Qt::Key_Home);
  QTest::keyClick(popup, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 2000));
  QApplication::processEvents();
  ReactivateAfterPopup(&w);
  EXPECT_EQ(w.data().Schedule[0].TableNo, 5);
  // Ctrl+Z takes the choice back.
  QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
  // A single Ctrl+Z gets back to 0, so the Esc added no undo step.
  EXPECT_EQ(w.data().Schedule[0].TableNo, 0);
}

TEST_F(SchedulePageTest, EditMenuAndPopUpMenuFollowThePage) {
  MainWindow& w = StartOnGrid();
  AddEntry(0, 0);
  AddEntry(1, 1);
  w.RefreshSchedule();
  // With the cursor on the first entry, Up has nowhere to go and is disabled, while Down is
  // enabled.
  Goto(1, 1);
  EXPECT_EQ(VisibleCaptions(w.edit_menu()).join("|"),
            QString::fromUtf8("元に戻す(&Z)|やり直し(&Y)|-|項目を挿入(&I)|-|項目を削除(&D)|全ての項目を削除(&A)|-|"
                              "項目を一つ上へ(&U)|項目を一つ下へ(&N)|ソート(&S)"));
  EXPECT_EQ(VisibleCaptions(w.schedule_page()->popup_menu()).join("|"),
            QString::fromUtf8("項目を挿入(&I)|-|項目を削除(&D)|全ての項目を削除(&A)|-|"
                              "項目を一つ上へ(&U)|項目を一つ下へ(&N)|ソート(&S)"));
  EXPECT_EQ(w.action("UpSchItemAction")->shortcut(), QKeySequence("Ctrl+Up"));
  EXPECT_EQ(w.action("DownSchItemAction")->shortcut(), QKeySequence("Ctrl+Down"));
  EXPECT_FALSE(w.action("UpSchItemAction")->isEnabled());  // the first entry
  EXPECT_TRUE(w.action("DownSchItemAction")->isEnabled());
  EXPECT_FALSE(w.action("UndoAction")->isEnabled());

  QTest::keyClick(Grid(), Qt::Key_Down, Qt::ControlModifier);
  // Entry 1 (table 0) swaps places with entry 2 (table 1), so Schedule[1] now holds table 0.
  EXPECT_EQ(w.data().Schedule[1].TableNo, 0);
  EXPECT_EQ(Current().row, 2);  // the cursor follows the entry
  EXPECT_TRUE(w.action("UndoAction")->isEnabled());

  // Other pages hide the schedule's commands; the general settings page greys the menu.
  for (Page page : {Page::Table, Page::Pattern, Page::Log}) {
    w.ShowPage(page);
    const QString shown = VisibleCaptions(w.edit_menu()).join("|");
    // Undo names the step it takes back.
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("元に戻す(&Z): 項目の移動|やり直し(&Y)"))) << shown.toStdString();
    // Every item command caption contains this text, so finding none shows that they are all
    // hidden.
    EXPECT_FALSE(shown.contains(QString::fromUtf8("項目を"))) << shown.toStdString();
  }
  w.ShowPage(Page::Setup);
  // The Setup page greys the whole menu but keeps it in the menu bar.
  EXPECT_FALSE(w.edit_menu()->isEnabled());
  EXPECT_TRUE(w.edit_menu()->menuAction()->isVisible());
  EXPECT_FALSE(w.action("UndoAction")->isEnabled());
  // The Tools menu offers the sun list on every page.
  EXPECT_TRUE(w.tools_menu()->isEnabled());
  EXPECT_TRUE(w.tools_menu()->menuAction()->isVisible());

  // The standard file shortcuts.
  EXPECT_EQ(w.action("OpenAction")->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(w.action("SaveAction")->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_EQ(w.action("SaveAsAction")->shortcut(), QKeySequence("Ctrl+Shift+S"));
  EXPECT_EQ(w.action("ExitAction")->shortcut(), QKeySequence("Ctrl+Q"));
}

TEST_F(SchedulePageTest, CtrlSOnAnUntitledDataSetAsksForAName) {
  MainWindow& w = StartOnGrid();
  Goto(1, kSchColStart);
  // The digit 2 opens the editor, and the seven typed characters complete 20240501.
  QTest::keyClick(Grid(), Qt::Key_2);
  TypeIntoEditor("0240501");
  ASSERT_EQ(CountSchItems(w.data()), 1);
  const std::string path = (dir / "new.dat").string();
  // The fake dialog hands back this path as the Save As reply.
  dialogs.answers = {path};
  QTest::keyClick(Grid(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(w.state().DataFileName, path);
  EXPECT_FALSE(w.state().FileModified);
  // Titled now: Ctrl+S saves without asking.
  Goto(1, 9);
  QTest::keyClick(Grid(), Qt::Key_Space);
  QTest::keyClick(Grid(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(dialogs.requests.size(), 1u);
  EXPECT_FALSE(w.state().FileModified);
}

TEST_F(SchedulePageTest, F1OnTheGridAndInTheOptionsDialog) {
  MainWindow& w = StartOnGrid();
  // Each F1 adds a URL to opened. The grid and its pop-up menu lead to the schedule help, and the
  // options dialog leads to the settings help.
  QTest::keyClick(Grid(), Qt::Key_F1);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].toLocalFile().endsWith("help/schedule.html"));
  QTest::keyClick(w.schedule_page()->popup_menu(), Qt::Key_F1);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_TRUE(opened[1].toLocalFile().endsWith("help/schedule.html"));

  OptionsDialog* dlg = w.options_dialog();
  dlg->show();
  dlg->port_list()->setFocus();
  QTest::keyClick(dlg->port_list(), Qt::Key_F1);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_TRUE(opened[2].toLocalFile().endsWith("help/menu_settings.html"));
  // reject closes the dialog so it is not left open when the test ends.
  dlg->reject();
}

TEST_F(SchedulePageTest, AWindowClosedMinimisedComesBackNormal) {
  MainWindow& w = Start();
  w.showMinimized();
  QApplication::processEvents();
  ASSERT_TRUE(Close());
  // Although the window was minimised when it closed, WinState is written as 0 and the width as
  // 800.
  EXPECT_EQ(ini.ReadInt("General", "WinState", -1), 0);
  EXPECT_EQ(ini.ReadInt("General", "WinWidth", 0), 800);
}

}  // namespace
}  // namespace varnel::ui::testing
