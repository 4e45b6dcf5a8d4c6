// The pattern page driven as an operator drives it: keys on the real grid,
// its cell editors, the target drop-down, the menus, status panel 2 while a
// parameter is typed, and the parameter input assistant.

#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "core/data/pattern_ops.h"
#include "core/params/param_assistant.h"
#include "tests/ui/window_fixture.h"
#include "ui/dialogs/param_input_dialog.h"
#include "ui/pages/pattern_page.h"

namespace varnel::ui::testing {
namespace {

// The assistant's item with this caption, in any of its submenus.
QAction* AssistantItem(PrmInpForm* form, const char* caption) {
  for (QAction* sub : form->code_menu()->actions()) {
    if (!sub->menu()) continue;
    for (QAction* a : sub->menu()->actions()) {
      if (a->text() == QString::fromUtf8(caption)) return a;
    }
  }
  return nullptr;
}

class PatternPageTest : public WindowTest {
 protected:
  MainWindow& StartOnPattern(int number) {
    MainWindow& w = Start();
    w.ShowPage(Page::Pattern);
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    w.pattern_page()->number_list()->setCurrentIndex(number - 1);
    Grid()->setFocus();
    return w;
  }
  QTableView* Grid() { return window->pattern_page()->grid(); }
  QString Cell(int row, int col) { return Grid()->model()->index(row - 1, col).data().toString(); }
  void Goto(int row, int col) { Grid()->setCurrentIndex(Grid()->model()->index(row - 1, col)); }
  GridCell Current() { return window->pattern_page()->Current(); }
  PtnRec& Rec(int pattern, int row) { return window->data().Patterns[pattern - 1].Records[row - 1]; }
  QLineEdit* Editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
  // Opens the cell editor with Enter and leaves it open.
  QLineEdit* OpenEditor(int row, int col) {
    Goto(row, col);
    QTest::keyClick(Grid(), Qt::Key_Return);
    return Editor();
  }
  void Commit() {
    QTest::keyClick(Editor(), Qt::Key_Return);
    Settle();
  }
  // Status panel 2 after a few ticks of the link timer.
  QString Panel2() {
    QTest::qWait(160);
    return window->status_panels()->panel(2)->text();
  }
  // Picks the target of the row from the drop-down over its cell.
  void ChooseTarget(int row, const char* name) {
    Goto(row, kPtnColTarget);
    QTest::keyClick(Grid(), Qt::Key_Return);
    ASSERT_TRUE(ChooseInPopup(QString::fromUtf8(name), window.get()));
  }
  // Runs "シリアル送出パラメータ入力"; `inside` works the modal dialog, then
  // `close` ends it (accept: Ok, else the close box).
  void RunAssistant(const std::function<void(PrmInpForm*)>& inside, bool ok) {
    PrmInpForm* form = window->param_assistant();
    bool ran = false;
    QTimer::singleShot(0, form, [&] {
      ran = true;
      EXPECT_TRUE(form->isVisible());
      inside(form);
      if (ok) {
        QTest::mouseClick(form->ok_button(), Qt::LeftButton);
      } else {
        form->close();
      }
    });
    QAction* command = window->action("InpPtnPrmAction");
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    Settle();
    EXPECT_TRUE(ran);
  }
};

TEST_F(PatternPageTest, ASerialStepMadeWithTheAssistantAndUndone) {
  MainWindow& w = StartOnPattern(2);
  Goto(1, kPtnColTime);
  // The first digit opens the masked editor and goes into the minutes.
  QTest::keyClick(Grid(), Qt::Key_0);
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Editor()->inputMask(), "--:09:99;_");
  QTest::keyClicks(Editor(), "530");
  Commit();
  EXPECT_EQ(Rec(2, 1).Time, 330);
  EXPECT_EQ(Rec(2, 1).Target, 0);
  EXPECT_EQ(Cell(1, kPtnColTime), "--:05:30");
  EXPECT_EQ(Current(), (GridCell{1, kPtnColTarget}));
  EXPECT_EQ(Grid()->model()->rowCount(), 2);

  ChooseTarget(1, "シリアル1送出");
  EXPECT_EQ(Rec(2, 1).Target, kTargetSer1);
  EXPECT_EQ(Current(), (GridCell{1, kPtnColParam}));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  RunAssistant(
      [](PrmInpForm* form) {
        EXPECT_EQ(form->field()->text(), "");
        ASSERT_NE(AssistantItem(form, "CR 0x0D"), nullptr);
        AssistantItem(form, "CR 0x0D")->trigger();
        AssistantItem(form, "LF 0x0A")->trigger();
        EXPECT_EQ(form->field()->text(), "0x0D,0x0A");
        EXPECT_EQ(form->field()->cursorPosition(), 9);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8("パラメータ入力支援 - [2/15 バイト]"));
      },
      true);
  EXPECT_EQ(Cell(1, kPtnColParam), "0x0D,0x0A");
  // The first byte counts the bytes that follow it.
  EXPECT_EQ(Rec(2, 1).Params[0], 2);
  EXPECT_EQ(Rec(2, 1).Params[1], 0x0D);
  EXPECT_EQ(Rec(2, 1).Params[2], 0x0A);
  EXPECT_TRUE(w.data().Patterns[1].SendPending);
  EXPECT_TRUE(w.windowTitle().endsWith(QString::fromUtf8(" - 変更有:F:R")));

  // Ctrl+Z gives back the step without its bytes, Ctrl+Y brings them again.
  QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Cell(1, kPtnColParam), "");
  EXPECT_EQ(Rec(2, 1).Params[1], 0);
  QTest::keyClick(Grid(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Cell(1, kPtnColParam), "0x0D,0x0A");
}

TEST_F(PatternPageTest, TheAssistantClosedByItsCloseBoxKeepsTheBytesAndRefusesBadTextOnOk) {
  MainWindow& w = StartOnPattern(1);
  Rec(1, 1) = PtnRec{};
  Rec(1, 1).Time = 10;
  Rec(1, 1).Target = kTargetSer2;
  Rec(1, 1).Params[0] = 1;
  Rec(1, 1).Params[1] = 0x07;
  w.RefreshPatternPage(false);
  Goto(1, kPtnColParam);

  RunAssistant(
      [](PrmInpForm* form) {
        EXPECT_EQ(form->field()->text(), "0x07");
        form->field()->setText("0x01,0x02");
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8("パラメータ入力支援 - [2/15 バイト]"));
        // A text the counter cannot read leaves the caption as it was.
        form->field()->setText("\"A\"0x0D");
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8("パラメータ入力支援 - [2/15 バイト]"));
      },
      false);
  EXPECT_EQ(Rec(1, 1).Params[1], 0x07);
  EXPECT_EQ(Rec(1, 1).Params[2], 0);
  EXPECT_TRUE(w.data().Patterns[0].SendPending);  // marked changed all the same

  // Ok on sixteen bytes is refused with a message naming the limit; the
  // assistant stays open with the operator's text, and the bytes stay.
  RunAssistant(
      [this](PrmInpForm* form) {
        form->field()->clear();
        for (int i = 0; i < 16; ++i) form->Insert("NUL 0x00");
        EXPECT_TRUE(form->windowTitle().endsWith(QString::fromUtf8("16/15 バイト 超過!]")));
        const QString typed = form->field()->text();
        QTest::mouseClick(form->ok_button(), Qt::LeftButton);
        ASSERT_EQ(prompter.Errors().size(), 1u);
        EXPECT_EQ(prompter.Errors()[0], "バイト数が15を超えています");
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->field()->text(), typed);
      },
      false);
  EXPECT_EQ(Cell(1, kPtnColParam), "0x07");
}

TEST_F(PatternPageTest, StatusPanel2CountsWhileAParameterIsTyped) {
  MainWindow& w = StartOnPattern(1);
  Rec(1, 1) = PtnRec{};
  Rec(1, 1).Target = kTargetSer1;
  Rec(1, 2) = PtnRec{};
  Rec(1, 2).Time = 5;
  Rec(1, 2).Target = kTargetContact;
  w.RefreshPatternPage(false);

  QLineEdit* serial = OpenEditor(1, kPtnColParam);
  ASSERT_NE(serial, nullptr);
  EXPECT_EQ(serial->maxLength(), 1024);
  QTest::keyClicks(serial, "0x01,\"AB\"");
  EXPECT_EQ(Panel2(), QString::fromUtf8("3/15 バイト"));
  QTest::keyClicks(serial, "0x02");
  EXPECT_EQ(Panel2(), QString::fromUtf8("カンマが必要"));
  serial->selectAll();
  QTest::keyClicks(serial, "\"0123456789ABCDEF\"");
  EXPECT_EQ(Panel2(), QString::fromUtf8("16/15 バイト 超過!"));
  Commit();
  ASSERT_EQ(prompter.Errors().size(), 1u);
  EXPECT_EQ(prompter.Errors()[0], "バイト数が15を超えています");
  EXPECT_EQ(w.status_panels()->panel(2)->text(), "");
  EXPECT_EQ(Panel2(), "");  // the ticks leave it alone once the editor is gone

  // A contact parameter: the mask, the caret's place, upper case on commit.
  QLineEdit* contact = OpenEditor(2, kPtnColParam);
  ASSERT_NE(contact, nullptr);
  EXPECT_EQ(contact->displayText(), "________________");
  contact->setCursorPosition(0);
  QTest::keyClicks(contact, "o_x");
  EXPECT_EQ(Panel2(), QString::fromUtf8("接点出力 4/16"));
  contact->selectAll();
  EXPECT_EQ(Panel2(), QString::fromUtf8("接点出力 16/16"));
  contact->setCursorPosition(3);
  QTest::keyClicks(contact, "_p");
  Commit();
  const uint8_t want[] = {1, 0, 2, 0, 4, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Rec(1, 2).Params[i], want[i]) << i;
  EXPECT_EQ(Cell(2, kPtnColParam), "O_X_ P___ ____ ____");
}

TEST_F(PatternPageTest, KeysOnTheGrid) {
  MainWindow& w = StartOnPattern(1);
  for (int i = 0; i < 2; ++i) {
    Rec(1, i + 1) = PtnRec{};
    Rec(1, i + 1).Time = 10 * (i + 1);
    Rec(1, i + 1).Target = kTargetContact;
    Rec(1, i + 1).Params[0] = 1;
  }
  w.RefreshPatternPage(false);

  // Over 5999 seconds changes nothing; --:99:59 is taken.
  QTest::keyClicks(OpenEditor(1, kPtnColTime), "9960");
  Commit();
  EXPECT_EQ(Rec(1, 1).Time, 10);
  QTest::keyClicks(OpenEditor(1, kPtnColTime), "9959");
  Commit();
  EXPECT_EQ(Rec(1, 1).Time, 5999);

  // Delete on the parameter clears it without asking; on the time it deletes the step.
  Goto(1, kPtnColParam);
  QTest::keyClick(Grid(), Qt::Key_Delete);
  EXPECT_EQ(Rec(1, 1).Params[0], 0);
  EXPECT_TRUE(prompter.Asked().empty());
  Goto(2, kPtnColNumber);
  QTest::keyClick(Grid(), Qt::Key_Delete);
  EXPECT_EQ(Grid()->model()->rowCount(), 2);
  // Delete inside an open editor is the editor's.
  QLineEdit* comment = OpenEditor(1, kPtnColComment);
  QTest::keyClicks(comment, "ab");
  QTest::keyClick(comment, Qt::Key_Home);
  QTest::keyClick(comment, Qt::Key_Delete);
  Commit();
  EXPECT_EQ(Rec(1, 1).Comment, "b");
  EXPECT_EQ(Grid()->model()->rowCount(), 2);

  // Choosing 接点出力 clears the bytes and shows sixteen blanks.
  Rec(1, 1).Params[3] = 4;
  ChooseTarget(1, "接点出力");
  EXPECT_EQ(Cell(1, kPtnColParam), "____ ____ ____ ____");
}

TEST_F(PatternPageTest, TheMenusFollowThePageAndTheRow) {
  MainWindow& w = StartOnPattern(1);
  Rec(1, 1) = PtnRec{};
  Rec(1, 1).Target = kTargetContact;
  Rec(1, 2) = PtnRec{};
  Rec(1, 2).Time = 9;
  Rec(1, 2).Target = kTargetSer1;
  w.RefreshPatternPage(false);
  Goto(1, kPtnColNumber);
  const QStringList edit{"元に戻す(&Z)", "やり直し(&Y)", "-", "ステップをコピー(&C)", "ステップを貼り付け(&P)", "-",
                         "ステップ削除(&D)", "全ステップ削除(&A)", "全てのパターンをクリア", "-", "ソート(&S)",
                         "タイムのシフト(&T)...", "-", "他のパターンからコピー", "-", "シリアル送出パラメータ入力"};
  EXPECT_EQ(VisibleCaptions(w.edit_menu()), edit);
  EXPECT_EQ(VisibleCaptions(w.pattern_page()->popup_menu()),
            QStringList({"ステップをコピー(&C)", "ステップを貼り付け(&P)", "-", "ステップ削除(&D)", "全ステップ削除(&A)",
                         "-", "ソート(&S)", "タイムのシフト(&T)...", "-", "他のパターンからコピー", "-",
                         "シリアル送出パラメータ入力"}));

  // The parameter input only on a serial step; the test run keeps its one button.
  struct Case {
    int row;
    bool param_input, copy, test_run;
  } cases[] = {{1, false, true, true}, {2, true, true, true}, {3, false, false, false}};
  for (const Case& c : cases) {
    Goto(c.row, kPtnColNumber);
    w.UpdateActions();
    EXPECT_EQ(w.action("InpPtnPrmAction")->isEnabled(), c.param_input) << c.row;
    EXPECT_EQ(w.action("CopyPtnRecAction")->isEnabled(), c.copy) << c.row;
  }
  int run_buttons = 0;
  for (auto* b : w.findChildren<QToolButton*>()) run_buttons += b->defaultAction() == w.action("ExePtnRecAction");
  EXPECT_EQ(run_buttons, 1);

  // On another page the pattern's commands are hidden.
  w.ShowPage(Page::Schedule);
  EXPECT_FALSE(w.action("InpPtnPrmAction")->isVisible());
  EXPECT_FALSE(w.action("CopyPtnRecAction")->isVisible());

  // F1 on the grid opens the topic of help context 4.
  w.ShowPage(Page::Pattern);
  Grid()->setFocus();
  QTest::keyClick(Grid(), Qt::Key_F1);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].toLocalFile().endsWith(QString("help/") + HelpPageForContext(kHelpEditPopup)));
}


TEST_F(PatternPageTest, CtrlCAndCtrlVCopyAndPasteRecordsAndTheMenuShowsThem) {
  MainWindow& w = StartOnPattern(1);
  for (int i = 0; i < 2; ++i) {
    Rec(1, i + 1) = PtnRec{};
    Rec(1, i + 1).Time = 60 * (i + 1);
    Rec(1, i + 1).Target = kTargetContact;
    Rec(1, i + 1).Comment = "c" + std::to_string(i);
  }
  w.RefreshPatternPage(false);
  Goto(1, kPtnColNumber);
  Grid()->selectionModel()->select(QItemSelection(Grid()->model()->index(0, 0), Grid()->model()->index(1, 4)),
                                   QItemSelectionModel::ClearAndSelect);
  QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(RecordClipboardEmpty(w.data()));

  w.pattern_page()->number_list()->setCurrentIndex(2);
  Grid()->setFocus();
  Goto(1, kPtnColNumber);
  prompter.inputs.push_back("00:10:00");
  QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Rec(3, 1).Time, 600);
  EXPECT_EQ(Rec(3, 2).Time, 660);
  EXPECT_EQ(Rec(3, 2).Comment, "c1");
  EXPECT_TRUE(w.data().Patterns[2].SendPending);

  // The Edit menu shows the keys beside the two commands.
  EXPECT_EQ(w.action("CopyPtnRecAction")->shortcut(), QKeySequence(QKeySequence::Copy));
  EXPECT_EQ(w.action("PastePtnRecAction")->shortcut(), QKeySequence(QKeySequence::Paste));
  EXPECT_EQ(w.action("CopyPtnRecAction")->shortcut(), QKeySequence("Ctrl+C"));
  // On another page the pattern's keys are not its: the time table's take them.
  w.ShowPage(Page::Table);
  EXPECT_FALSE(w.action("CopyPtnRecAction")->isEnabled());
}

}  // namespace
}  // namespace varnel::ui::testing
