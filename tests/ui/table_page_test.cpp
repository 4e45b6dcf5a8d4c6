// The time table page driven as an operator would: the number list, typing
// into the grid, the drop-down lists, Ctrl+C and Ctrl+V, the pop-up menu and
// the search box.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "core/data/table_ops.h"
#include "core/session/table_editor.h"
#include "tests/ui/window_fixture.h"
#include "ui/pages/schedule_page.h"
#include "ui/pages/table_page.h"
#include "ui/qt_text.h"

namespace varnel::ui::testing {
namespace {

class TablePageTest : public WindowTest {
 protected:
  TablePage* Page(MainWindow& w) {
    w.ShowPage(varnel::Page::Table);
    QApplication::processEvents();
    return w.table_page();
  }
  void Choose(TablePage* page, int number) {
    page->number_list()->setCurrentIndex(number - 1);
    QApplication::processEvents();
  }
  void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(target, key, mods);
    QApplication::processEvents();
  }
  // The cell editor open on the grid's current cell.
  QLineEdit* Editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
  void Put(MainWindow& w, int table, int slot, int32_t time, int16_t pattern) {
    TblStep& s = w.data().Tables[table].Steps[slot];
    s.Kind = kStepClock;
    s.Time = time;
    s.PatternNo = pattern;
  }
};

TEST_F(TablePageTest, TypeATimeChooseAPatternAndTypeAComment) {
  MainWindow& w = Start();
  w.data().Patterns[4].Records[0].Target = kTargetContact;
  w.data().Patterns[7].Records[0].Target = kTargetContact;
  TablePage* page = Page(w);
  Choose(page, 3);
  QTableView* grid = page->grid();
  grid->setFocus();
  grid->setCurrentIndex(page->model()->index(0, kTblColTime));
  Key(grid, Qt::Key_Return);
  ASSERT_NE(Editor(), nullptr);
  QTest::keyClicks(Editor(), "073000");
  Key(Editor(), Qt::Key_Return);
  QApplication::processEvents();
  const TblStep& step = w.data().Tables[2].Steps[0];
  EXPECT_EQ(step.Kind, kStepClock);
  EXPECT_EQ(step.Time, 27000);
  EXPECT_EQ(page->Current(), (GridCell{1, kTblColPattern}));
  EXPECT_TRUE(w.windowTitle().contains(Q(":F:R")));

  // The pattern list offers the patterns with records.
  Key(grid, Qt::Key_Return);
  ASSERT_NE(FocusedPopupList(), nullptr);
  auto* list = grid->findChild<QComboBox*>("SelPatternComboBox");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->itemText(1), Q("8"));
  ASSERT_TRUE(ChooseInPopup("8", window.get()));
  EXPECT_EQ(step.PatternNo, 7);
  EXPECT_EQ(page->Current(), (GridCell{1, kTblColComment}));

  // A typed character opens the comment editor.
  QTest::keyClick(grid, Qt::Key_L);
  ASSERT_NE(Editor(), nullptr);
  QTest::keyClicks(Editor(), "amp");
  Key(Editor(), Qt::Key_Return);
  EXPECT_EQ(step.Comment, "lamp");

  // Ctrl+Z takes the comment back.
  w.actions()[Act::Undo]->trigger();
  EXPECT_EQ(step.Comment, "");
  EXPECT_EQ(step.PatternNo, 7);
}

TEST_F(TablePageTest, CopyTwoStepsAndPasteThemIntoTable4) {
  MainWindow& w = Start();
  Put(w, 2, 0, 8 * 3600, 1);
  Put(w, 2, 1, 8 * 3600 + 1800, 2);
  Put(w, 3, 0, 6 * 3600, 0);
  TablePage* page = Page(w);
  QTableView* grid = page->grid();
  Choose(page, 3);
  grid->setFocus();
  grid->setCurrentIndex(page->model()->index(0, kTblColNumber));
  grid->selectionModel()->select(QItemSelection(page->model()->index(0, 0), page->model()->index(1, 4)),
                                 QItemSelectionModel::ClearAndSelect);
  Key(grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(StepClipboardEmpty(w.data()));
  EXPECT_EQ(w.data().StepClipboard[1].Time, 8 * 3600 + 1800);

  Choose(page, 4);
  grid->setCurrentIndex(page->model()->index(1, kTblColNumber));
  prompter.inputs.push_back("12:00:00");
  Key(grid, Qt::Key_V, Qt::ControlModifier);
  const auto& steps = w.data().Tables[3].Steps;
  EXPECT_EQ(steps[0].Time, 6 * 3600);
  EXPECT_EQ(steps[1].Time, 12 * 3600);
  EXPECT_EQ(steps[2].Time, 12 * 3600 + 1800);
  EXPECT_EQ(steps[2].PatternNo, 2);
  EXPECT_EQ(page->model()->rowCount(), 4);
  EXPECT_TRUE(w.data().Tables[3].SendPending);

  // The Edit menu and the pop-up menu carry the page's commands in order.
  QStringList popup;
  for (QAction* a : page->popup_menu()->actions()) popup << (a->isSeparator() ? Q("-") : a->text());
  EXPECT_EQ(popup.join('|'), Q("ステップをコピー(&C)|ステップを貼り付け(&P)|-|ステップ削除(&D)|全ステップ削除(&A)|-|"
                               "ソート(&S)|タイムのシフト(&T)...|-|他の時間表からコピー"));
  EXPECT_TRUE(w.actions()[Act::ClrAllTbl]->isVisible());
  EXPECT_TRUE(w.actions()[Act::SortTbl]->isEnabled());
  w.ShowPage(varnel::Page::Schedule);
  QApplication::processEvents();
  EXPECT_FALSE(w.actions()[Act::ClrAllTbl]->isVisible());
  // Leaving the page put the table in order: 06:00, 12:00, 12:30 already are.
  EXPECT_EQ(steps[1].Time, 12 * 3600);
}

TEST_F(TablePageTest, TheSearchBoxFindsTheTableOfADate) {
  MainWindow& w = Start();
  SchItem& e = w.data().Schedule[0];
  e = CommitSchDate(e, kSchColStart, "2024/04/01").entry;
  e = CommitSchDate(e, kSchColEnd, "2024/04/30").entry;
  e.WeekdayMask = 0x7F;
  e.TableNo = 4;
  TablePage* page = Page(w);
  struct Case {
    const char* text;
    int list_index;
    const char* status;
  };
  const Case cases[] = {
      {"20240415", 4, "発見:5"},
      {"20240515", 4, "見つかりません"},  // the table shown stays
  };
  QLineEdit* field = page->find_edit();
  for (const Case& c : cases) {
    // The field emptied with the keys; a click in its middle puts the caret
    // at its start, so the typed date fills the mask from the year on.
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    Key(field, Qt::Key_A, Qt::ControlModifier);
    Key(field, Qt::Key_Backspace);
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(field, c.text);
    EXPECT_EQ(field->text(), Q(c.text).insert(6, '/').insert(4, '/')) << c.text;
    Key(field, Qt::Key_Return);
    EXPECT_EQ(page->number_list()->currentIndex(), c.list_index) << c.text;
    EXPECT_EQ(w.state().CurTableIndex, c.list_index) << c.text;
    EXPECT_EQ(w.status_panels()->panel(1)->text(), Q(c.status)) << c.text;
  }
  page->find_edit()->setText(Q("2024/13/01"));
  page->find_button()->click();
  QApplication::processEvents();
  ASSERT_FALSE(prompter.Errors().empty());
  EXPECT_EQ(prompter.Errors().back(), "不正な日付です");
}

}  // namespace
}  // namespace varnel::ui::testing
