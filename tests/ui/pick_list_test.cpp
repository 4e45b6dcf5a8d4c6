// Every in-cell pick list worked as a person works it: the list opened by a
// double click or Enter on the cell, a choice made by a click on an item, by
// Down and Enter or by a typed character and Enter, and Esc. Every key and
// click goes to the widget that has the focus, the list's pop-up included.

#include <QAbstractItemView>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <functional>

#include "core/data/schedule_ops.h"
#include "core/session/schedule_editor.h"
#include "tests/ui/window_fixture.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/schedule_page.h"
#include "ui/pages/table_page.h"

namespace varnel::ui::testing {
namespace {

// How the list is opened and the choice made.
enum class Way { Mouse, Keys, Typed, Escape };

const char* WayName(Way w) {
  switch (w) {
    case Way::Mouse: return "mouse";
    case Way::Keys: return "keys";
    case Way::Typed: return "typed";
    case Way::Escape: return "escape";
  }
  return "";
}

struct PickList {
  const char* name;
  Page page;
  int col;
  // Puts what the list needs into the data set (before the page shows it).
  std::function<void(DeviceData&)> prepare;
  QString opens_at;   // the item current when the list opens, empty for none
  const char* typed;  // the character that selects the choice, null for none
  QString choice;     // the item chosen
  int moves;          // columns the cursor moves on after a choice
  // What the cell's slot holds, as one text, before and after the choice.
  std::function<std::string(const DeviceData&)> held;
  std::string before;
  std::string after;
};

std::string StepText(const DeviceData& d) {
  const TblStep& s = d.Tables[0].Steps[0];
  return std::to_string(s.Kind) + " " + std::to_string(s.Time) + " " + std::to_string(s.PatternNo);
}

const PickList kLists[] = {
    {"pattern 対象", Page::Pattern, kPtnColTarget,
     [](DeviceData& d) {
       d.Patterns[0].Records[0].Target = 0;
       d.Patterns[0].Records[0].Time = 330;
     },
     "", nullptr, QString::fromUtf8("シリアル1送出"), 1,
     [](const DeviceData& d) { return std::to_string(d.Patterns[0].Records[0].Target); }, "0", "16"},
    {"table 種別", Page::Table, kTblColKind,
     [](DeviceData& d) {
       d.Tables[0].Steps[0].Kind = kStepClock;
       d.Tables[0].Steps[0].Time = 27000;
     },
     QString::fromUtf8("時刻"), nullptr, QString::fromUtf8("日出 +"), 1, StepText, "1 27000 -1", "50 0 -1"},
    {"table パターン", Page::Table, kTblColPattern,
     [](DeviceData& d) {
       d.Tables[0].Steps[0].Kind = kStepClock;
       d.Tables[0].Steps[0].Time = 27000;
       d.Patterns[1].Records[0].Target = kTargetContact;
       d.Patterns[4].Records[0].Target = kTargetContact;
     },
     "", "5", "5", 1, StepText, "1 27000 -1", "1 27000 4"},
    {"schedule 表", Page::Schedule, kSchColTable,
     [](DeviceData& d) {
       SchItem& e = d.Schedule[0];
       e = CommitSchDate(e, kSchColEnd, "2025/12/31").entry;
       d.Tables[0].Steps[0].Kind = kStepClock;
       d.Tables[2].Steps[0].Kind = kStepClock;
     },
     "", "3", "3", 0, [](const DeviceData& d) { return std::to_string(d.Schedule[0].TableNo); }, "-1", "2"},
};

class PickListTest : public WindowTest {
 protected:
  QTableView* GridOf(Page page) {
    switch (page) {
      case Page::Schedule: return window->schedule_page()->grid();
      case Page::Table: return window->table_page()->grid();
      default: return window->pattern_page()->grid();
    }
  }
  // The window on the list's page with table or pattern 1 chosen by the
  // number list (Down on it), the grid's first row current and focused.
  QTableView* Open(const PickList& list) {
    MainWindow& w = Start();
    list.prepare(w.data());
    w.RefreshSchedule();
    w.ShowPage(list.page);
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    QComboBox* numbers = list.page == Page::Table     ? w.table_page()->number_list()
                         : list.page == Page::Pattern ? w.pattern_page()->number_list()
                                                      : nullptr;
    if (numbers) {
      numbers->setFocus();
      QTest::keyClick(numbers, Qt::Key_Down);
      EXPECT_EQ(numbers->currentIndex(), 0);
    }
    QTableView* grid = GridOf(list.page);
    const QRect cell = grid->visualRect(grid->model()->index(0, list.col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, list.col));
    return grid;
  }
  // Waits at most two seconds for the pop-up to be gone.
  void WaitClosed() {
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000))
        << "the pop-up list stayed open for 2 s";
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
};

TEST_F(PickListTest, EachListTakesAChoiceByMouseAndKeysAndEscChangesNothing) {
  for (const PickList& list : kLists) {
    for (Way way : {Way::Mouse, Way::Keys, Way::Typed, Way::Escape}) {
      if (way == Way::Typed && !list.typed) continue;
      SCOPED_TRACE(std::string(list.name) + " by " + WayName(way));
      QTableView* grid = Open(list);
      EXPECT_EQ(list.held(window->data()), list.before);
      const QString shown_before = grid->model()->index(0, list.col).data().toString().trimmed();
      const QRect cell = grid->visualRect(grid->model()->index(0, list.col));
      if (way == Way::Mouse) {
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
      } else {
        QTest::keyClick(grid, Qt::Key_Return);
      }
      QAbstractItemView* popup = FocusedPopupList();
      ASSERT_NE(popup, nullptr);
      if (!list.opens_at.isEmpty()) EXPECT_EQ(popup->currentIndex().data().toString(), list.opens_at);
      const QModelIndexList found =
          popup->model()->match(popup->model()->index(0, 0), Qt::DisplayRole, list.choice, 1, Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      switch (way) {
        case Way::Mouse: {
          // A person's click comes a moment after the list has opened.
          QTest::qWait(QApplication::doubleClickInterval() + 50);
          // On the part of the item the list shows (a narrow list cuts it).
          const QPoint at = (popup->visualRect(found[0]) & popup->viewport()->rect()).center();
          QTest::mouseMove(popup->viewport(), at);
          QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, at);
          break;
        }
        case Way::Keys:
          QTest::keyClick(popup, Qt::Key_Home);
          for (int i = 0; i < found[0].row(); ++i) QTest::keyClick(popup, Qt::Key_Down);
          QTest::keyClick(popup, Qt::Key_Return);
          break;
        case Way::Typed:
          QTest::keyClicks(popup, list.typed);
          QTest::keyClick(popup, Qt::Key_Return);
          break;
        case Way::Escape:
          QTest::keyClick(popup, Qt::Key_Down);
          QTest::keyClick(popup, Qt::Key_Escape);
          break;
      }
      WaitClosed();
      const bool chose = way != Way::Escape;
      EXPECT_EQ(list.held(window->data()), chose ? list.after : list.before);
      EXPECT_EQ(grid->model()->index(0, list.col).data().toString().trimmed().toStdString(),
                (chose ? list.choice : shown_before).toStdString());
      // A choice in a table or pattern moves on to the next column; Esc
      // stays; the grid has the focus again.
      EXPECT_EQ(grid->currentIndex().column(), chose ? list.col + list.moves : list.col);
      ReactivateAfterPopup(window.get());
      EXPECT_EQ(QApplication::focusWidget(), grid);
      EXPECT_EQ(window->windowTitle().contains(":F:R"), chose);
      window.reset();
    }
  }
}

}  // namespace
}  // namespace varnel::ui::testing
