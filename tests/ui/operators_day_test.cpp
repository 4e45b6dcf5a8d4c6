// An operator's day with real input only: every key and click goes to the
// widget that has the focus (the pop-up lists, the parameter assistant and
// the file dialog included), no page or rule is called. From an empty
// programme it makes two patterns (a serial record through the assistant, a
// contact record), two time tables (a clock step, a sunrise-minus and a
// sunset-plus step, patterns chosen from the list, a Japanese comment typed
// through the input method, the steps copied to the second table with Ctrl+C
// and Ctrl+V), five schedule entries (dated and every-year, marks, tables
// chosen from the list), undoes and redoes, saves with Ctrl+S and compares the
// file with tests/data/operators_day.dat byte for byte, then opens it again
// with Ctrl+O. OperatorsDay runs it on the offscreen platform with scripted
// file dialogs and input box; XvfbOperatorsDay runs it on a real X server
// (CTest's ui_xvfb_operators_day) with the program's own file dialog, into
// whose name field the path is typed, and its own input box, into which the
// pasted steps' time is typed. Every wait has a limit and names what it waited
// for.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/session/grid_columns.h"
#include "core/text/product_version.h"
#include "tests/ui/window_fixture.h"
#include "ui/dialogs/param_input_dialog.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/schedule_page.h"
#include "ui/pages/table_page.h"

namespace varnel::ui::testing {
namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class OperatorsDay : public WindowTest {
 protected:
  QWidget* Focus() { return QApplication::focusWidget(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    ASSERT_NE(Focus(), nullptr) << "no widget has the focus";
    QTest::keyClick(Focus(), key, mods);
    Settle();
  }
  // Enter on the cell opens its editor; the text comes from the input method
  // as a Japanese operator types it: the reading while it is composed, then
  // the converted text committed. Enter commits the cell.
  void TypeJapanese(QTableView* grid, int row, int col, const char* reading, const char* text) {
    ClickCell(grid, row, col);
    Key(Qt::Key_Return);
    auto* editor = qobject_cast<QLineEdit*>(Focus());
    ASSERT_NE(editor, nullptr) << "Enter opened no editor at row " << row << " column " << col;
    QInputMethodEvent composing(QString::fromUtf8(reading), {});
    QApplication::sendEvent(Focus(), &composing);
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromUtf8(text));
    QApplication::sendEvent(Focus(), &committed);
    Settle();
    ASSERT_EQ(editor->text(), QString::fromUtf8(text)) << "the input method's text did not reach the editor";
    Key(Qt::Key_Return);
    ASSERT_EQ(qobject_cast<QLineEdit*>(Focus()), nullptr) << "the editor stayed open after " << text;
  }
  // Ctrl+S or Ctrl+O, whose file dialog is given `path`: the scripted one
  // here, the program's own in XvfbOperatorsDay.
  virtual void KeyWithFileDialog(Qt::Key key, const std::string& path) {
    const size_t asked = dialogs.requests.size();
    dialogs.answers = {path};
    Key(key, Qt::ControlModifier);
    ASSERT_EQ(dialogs.requests.size(), asked + 1) << "the key asked for no file name";
  }
  void RunTheDay();
  // Ctrl+V; the input box it opens takes the first step's time.
  virtual void PasteAskingTime(const char* time) {
    prompter.inputs.push_back(time);
    Key(Qt::Key_V, Qt::ControlModifier);
  }
  // Enter on the cell opens its pick list; the item is chosen with the keys.
  void Choose(QTableView* grid, int row, int col, const char* item) {
    ClickCell(grid, row, col);
    Key(Qt::Key_Return);
    ASSERT_TRUE(ChooseInPopup(QString::fromUtf8(item), window.get())) << item;
  }
  // The number list opened with a click; the number chosen with the keys.
  void Number(QComboBox* list, int n) {
    QTest::mouseClick(list, Qt::LeftButton);
    ASSERT_TRUE(ChooseInPopup(QString::number(n), window.get())) << "number " << n;
  }
};

void OperatorsDay::RunTheDay() {
  MainWindow& w = Start();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w)) << "the window did not become active within 5 s";

  // Patterns: 1 a serial record whose bytes come from the assistant, 2 a contact record.
  ClickTab(w, varnel::Page::Pattern);
  QTableView* ptn = w.pattern_page()->grid();
  Number(w.pattern_page()->number_list(), 1);
  TypeIntoCell(ptn, 1, kPtnColTime, "0005");
  Choose(ptn, 1, kPtnColTarget, "シリアル1送出");
  ClickCell(ptn, 1, kPtnColParam);
  bool assisted = false;
  QTimer::singleShot(0, &w, [&] {
    PrmInpForm* form = w.param_assistant();
    if (!QTest::qWaitFor([form] { return form->isVisible() && QApplication::focusWidget() == form->field(); }, 2000)) {
      ADD_FAILURE() << "the assistant did not open with its field focused within 2 s";
      form->close();
      return;
    }
    QTest::keyClicks(QApplication::focusWidget(), "\"AB\",0x0D");
    QTest::mouseClick(form->ok_button(), Qt::LeftButton);
    assisted = true;
  });
  // The Edit menu by its key; its last command is the assistant.
  QTest::keyClick(&w, Qt::Key_E, Qt::AltModifier);
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_NE(menu, nullptr) << "Alt+E opened no menu";
  QTest::keyClick(menu, Qt::Key_Up);
  QTest::keyClick(menu, Qt::Key_Return);
  Settle();
  ASSERT_TRUE(assisted);
  ReactivateAfterPopup(&w);
  EXPECT_EQ(ptn->model()->index(0, kPtnColParam).data().toString(), "\"AB\",0x0D");

  Number(w.pattern_page()->number_list(), 2);
  TypeIntoCell(ptn, 1, kPtnColTime, "0010");
  Choose(ptn, 1, kPtnColTarget, "接点出力");
  TypeIntoCell(ptn, 1, kPtnColParam, "ox_p");
  TypeJapanese(ptn, 1, kPtnColComment, "てんとう", "点灯");

  // Time table 1: a clock step, a sunrise-minus and a sunset-plus step.
  ClickTab(w, varnel::Page::Table);
  QTableView* tbl = w.table_page()->grid();
  Number(w.table_page()->number_list(), 1);
  TypeIntoCell(tbl, 1, kTblColTime, "073000");
  Choose(tbl, 1, kTblColPattern, "1");
  TypeJapanese(tbl, 1, kTblColComment, "かいもん", "開門");
  Choose(tbl, 2, kTblColKind, "日出 -");
  TypeIntoCell(tbl, 2, kTblColTime, "003000");
  Choose(tbl, 2, kTblColPattern, "2");
  Choose(tbl, 3, kTblColKind, "日入 +");
  TypeIntoCell(tbl, 3, kTblColTime, "001500");
  Choose(tbl, 3, kTblColPattern, "1");

  // Its steps copied into table 2 at 08:00:00.
  ClickCell(tbl, 1, kTblColNumber);
  ClickCell(tbl, 3, kTblColNumber, Qt::ShiftModifier);
  Key(Qt::Key_C, Qt::ControlModifier);
  Number(w.table_page()->number_list(), 2);
  ClickCell(tbl, 1, kTblColNumber);
  PasteAskingTime("08:00:00");
  EXPECT_EQ(tbl->model()->rowCount(), 4);

  // Five schedule entries.
  ClickTab(w, varnel::Page::Schedule);
  QTableView* sch = w.schedule_page()->grid();
  struct Entry {
    const char* start;
    const char* end;
    const char* table;
    std::vector<int> marks;
  };
  const Entry entries[] = {
      {"20250101", "20250630", "1", {kSchColSunday + 1, kSchColSunday + 2, kSchColSunday + 3}},
      {"XXXX0701", "XXXX0831", "2", {kSchColSunday, kSchColSaturday}},
      {"20251224", "20251226", "1", {kSchColHoliday}},
      {"XXXX0101", "XXXX0103", "2", {kSchColSunday, kSchColDayAfter}},
      {"20260101", "20261231", "1", {kSchColSunday + 5, kSchColDayBefore}},
  };
  int row = 1;
  for (const Entry& e : entries) {
    TypeIntoCell(sch, row, kSchColStart, e.start);
    TypeIntoCell(sch, row, kSchColEnd, e.end);
    Choose(sch, row, kSchColTable, e.table);
    // Space sets a weekday mark and 祝; 前 and 後 take a double click.
    for (int col : e.marks) {
      if (col == kSchColDayBefore || col == kSchColDayAfter) {
        ClickCell(sch, row, col);
        const QRect cell = sch->visualRect(sch->model()->index(row - 1, col));
        QTest::mouseDClick(sch->viewport(), Qt::LeftButton, {}, cell.center());
        Settle();
      } else {
        ClickCell(sch, row, col);
        Key(Qt::Key_Space);
      }
    }
    ++row;
  }

  // Two steps back and forth again: the last mark and the table before it.
  const QModelIndex last_table = sch->model()->index(4, kSchColTable);
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(last_table.data().toString().trimmed(), "");
  Key(Qt::Key_Y, Qt::ControlModifier);
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(last_table.data().toString().trimmed(), "1");
  EXPECT_FALSE(w.actions()[Act::Redo]->isEnabled());

  // Saved with Ctrl+S under a name the file dialog gives.
  const std::string path = (dir / "day.dat").string();
  ASSERT_NO_FATAL_FAILURE(KeyWithFileDialog(Qt::Key_S, path));
  EXPECT_EQ(w.state().DataFileName, path);
  EXPECT_FALSE(w.state().FileModified);
  std::string expected = ReadBytes(VARNEL_TEST_DATA_DIR "/operators_day.dat");
  // The file names the program's version, which the expected file leaves open.
  const std::string placeholder = "Version=@VERSION@";
  const size_t at = expected.find(placeholder);
  ASSERT_NE(at, std::string::npos);
  char version[16];
  std::snprintf(version, sizeof version, "Version=%03u", static_cast<unsigned>(ProductVersionNumber()));
  expected.replace(at, placeholder.size(), version);
  EXPECT_EQ(ReadBytes(path), expected) << "the saved file is at " << path;

  // Opened again with Ctrl+O: the pages show what was made, the Japanese
  // comment of the clock step (now the third, the steps being in order) too.
  ASSERT_NO_FATAL_FAILURE(KeyWithFileDialog(Qt::Key_O, path));
  Settle();
  EXPECT_EQ(w.state().DataFileName, path);
  EXPECT_EQ(sch->model()->index(1, kSchColStart).data().toString(), "XXXX/07/01");
  EXPECT_EQ(sch->model()->index(4, kSchColTable).data().toString().trimmed(), "1");
  EXPECT_EQ(tbl->model()->index(2, kTblColComment).data().toString(), QString::fromUtf8("開門"));
}

TEST_F(OperatorsDay, AProgrammeMadeFromNothingIsSavedAsExpected) { RunTheDay(); }

// The same day on a real X server, saved and opened through the program's own
// file dialog: it is found as the active modal window, the path is typed into
// its name field, which has the focus, and Enter takes it.
class XvfbOperatorsDay : public OperatorsDay {
 protected:
  XvfbOperatorsDay() { real_dialogs = true; }
  void KeyWithFileDialog(Qt::Key key, const std::string& path) override {
    ASSERT_NO_FATAL_FAILURE(KeyAnsweredInDialog<QFileDialog>(key, "the file dialog", [&](QLineEdit* name) {
      QTest::keyClicks(name, QString::fromStdString(path));
    }));
  }
  void PasteAskingTime(const char* time) override {
    ASSERT_NO_FATAL_FAILURE(KeyAnsweredInDialog<QInputDialog>(Qt::Key_V, "the input box", [&](QLineEdit* field) {
      // The box offers a time of its own: all of it selected, then typed over.
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(field, QString::fromLatin1(time));
    }));
  }

 private:
  // Ctrl+key, which opens a modal Dialog; once its text field has the focus,
  // `type` types into it and Enter takes it.
  template <class Dialog>
  void KeyAnsweredInDialog(Qt::Key key, const char* what, const std::function<void(QLineEdit*)>& type) {
    bool typed = false;
    QTimer::singleShot(0, window.get(), [&] {
      const auto field = []() -> QLineEdit* {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return dialog && dialog->isVisible() && line && dialog->isAncestorOf(line) ? line : nullptr;
      };
      if (!QTest::qWaitFor([&] { return field() != nullptr; }, 5000)) {
        ADD_FAILURE() << "no " << what << " with its text field focused opened within 5 s";
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        return;
      }
      type(field());
      QTest::keyClick(field(), Qt::Key_Return);
      typed = true;
    });
    Key(key, Qt::ControlModifier);
    ASSERT_TRUE(typed) << what << " of the key took nothing";
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000))
        << what << " stayed open for 5 s after Enter";
    ReactivateAfterPopup(window.get());
  }
};

TEST_F(XvfbOperatorsDay, AProgrammeMadeFromNothingIsSavedThroughTheFileDialog) {
  if (QGuiApplication::platformName() != "xcb" || qEnvironmentVariableIsEmpty("DISPLAY")) {
    GTEST_SKIP() << "needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)";
  }
  RunTheDay();
}

}  // namespace
}  // namespace varnel::ui::testing
