// A person's keys and clicks on the time table and pattern pages, sent by
// xdotool to a real X server (Xvfb): choose table or pattern 1, click the time
// of the empty row, type the time, Enter, save. Run by CTest under xvfb-run
// with the xcb platform; on any other platform (the offscreen run of this
// suite) they are skipped.

#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <sstream>

#include "tests/ui/window_fixture.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/table_page.h"

namespace varnel::ui::testing {
namespace {

class XvfbKeys : public WindowTest {
 protected:
  // Runs xdotool with these arguments while the window keeps handling events.
  // A move --sync waits until the pointer has moved; one that cannot (a
  // point beyond the screen's edge) would wait for ever, so the wait ends
  // with a failure that names the command.
  void Xdotool(const QStringList& args) {
    QProcess p;
    p.start("xdotool", args);
    ASSERT_TRUE(p.waitForStarted(5000)) << "xdotool is not installed";
    QElapsedTimer waited;
    waited.start();
    while (!p.waitForFinished(10)) {
      QApplication::processEvents();
      if (waited.elapsed() > 30000) {
        p.kill();
        p.waitForFinished(1000);
        FAIL() << "xdotool " << args.join(' ').toStdString() << " did not end within 30 s";
      }
    }
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Let the server's events arrive and be handled.
    QTest::qWait(200);
  }
  void ClickAt(QWidget* w, QPoint local) {
    const QPoint g = w->mapToGlobal(local);
    ASSERT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(g))
        << g.x() << "," << g.y() << " lies beyond the screen";
    Xdotool({"mousemove", "--sync", QString::number(g.x()), QString::number(g.y()), "click", "1"});
  }
  // Number 1 from a page's number list: open it, Home, Enter.
  void ChooseFirst(QComboBox* list) {
    ClickAt(list, list->rect().center());
    Xdotool({"key", "Home"});
    Xdotool({"key", "Return"});
    ASSERT_EQ(list->currentIndex(), 0);
  }
  // Ctrl+S on an untitled data set asks for a name; the saved file's text.
  std::string SaveWithCtrlS() {
    const std::string path = (dir / "keys.dat").string();
    dialogs.answers = {path};
    Xdotool({"key", "ctrl+s"});
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "nothing saved";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool NeedsX() {
    return QGuiApplication::platformName() != "xcb" || qEnvironmentVariableIsEmpty("DISPLAY");
  }
};

TEST_F(XvfbKeys, TypingATimeIntoTheEmptyRowOfTable1AndSaving) {
  if (NeedsX()) GTEST_SKIP() << "needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)";
  MainWindow& w = Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.ShowPage(Page::Table);
  QTest::qWait(200);
  ChooseFirst(w.table_page()->number_list());

  QTableView* grid = w.table_page()->grid();
  const QModelIndex time = grid->model()->index(0, kTblColTime);
  ClickAt(grid->viewport(), grid->visualRect(time).center());
  ASSERT_EQ(grid->currentIndex(), time);
  Xdotool({"type", "--delay", "50", "073000"});
  Xdotool({"key", "Return"});
  EXPECT_EQ(grid->model()->index(0, kTblColTime).data().toString(), "07:30:00");

  const std::string text = SaveWithCtrlS();
  EXPECT_NE(text.find("Step1=1,07:30:00,-1"), std::string::npos) << text.substr(0, 2000);
}

TEST_F(XvfbKeys, TypingATimeIntoTheEmptyRowOfPattern1AndSaving) {
  if (NeedsX()) GTEST_SKIP() << "needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)";
  MainWindow& w = Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.ShowPage(Page::Pattern);
  QTest::qWait(200);
  ChooseFirst(w.pattern_page()->number_list());

  QTableView* grid = w.pattern_page()->grid();
  const QModelIndex time = grid->model()->index(0, kPtnColTime);
  ClickAt(grid->viewport(), grid->visualRect(time).center());
  ASSERT_EQ(grid->currentIndex(), time);
  Xdotool({"type", "--delay", "50", "0530"});
  Xdotool({"key", "Return"});
  EXPECT_EQ(grid->model()->index(0, kPtnColTime).data().toString(), "--:05:30");

  const std::string text = SaveWithCtrlS();
  std::string record = "Record1=0,00:05:30,";
  for (int i = 0; i < 16; ++i) record += i ? ",0x00" : "0x00";
  EXPECT_NE(text.find(record), std::string::npos) << text.substr(0, 2000);
}

}  // namespace
}  // namespace varnel::ui::testing
