// A person's keys and clicks on the pattern page, sent by xdotool to a real
// X server (Xvfb): choose pattern 1, click the time of the empty row, type
// 0530, Enter, save. Run by CTest under xvfb-run with the xcb platform; on
// any other platform (the offscreen run of this suite) it is skipped.

#include <QComboBox>
#include <QProcess>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <sstream>

#include "tests/ui/window_fixture.h"
#include "ui/pages/pattern_page.h"

namespace varnel::ui::testing {
namespace {

class XvfbKeys : public WindowTest {
 protected:
  // Runs xdotool with these arguments while the window keeps handling events.
  void Xdotool(const QStringList& args) {
    QProcess p;
    p.start("xdotool", args);
    ASSERT_TRUE(p.waitForStarted(5000)) << "xdotool is not installed";
    while (!p.waitForFinished(10)) QApplication::processEvents();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Let the server's events arrive and be handled.
    QTest::qWait(200);
  }
  void ClickAt(QWidget* w, QPoint local) {
    const QPoint g = w->mapToGlobal(local);
    Xdotool({"mousemove", "--sync", QString::number(g.x()), QString::number(g.y()), "click", "1"});
  }
};

TEST_F(XvfbKeys, TypingATimeIntoTheEmptyRowOfPattern1AndSaving) {
  if (QGuiApplication::platformName() != "xcb" || qEnvironmentVariableIsEmpty("DISPLAY")) {
    GTEST_SKIP() << "needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)";
  }
  MainWindow& w = Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.ShowPage(Page::Pattern);
  QTest::qWait(200);

  // Pattern 1 from the number list: open it, Home, Enter.
  QComboBox* list = w.pattern_page()->number_list();
  ClickAt(list, list->rect().center());
  Xdotool({"key", "Home"});
  Xdotool({"key", "Return"});
  ASSERT_EQ(list->currentIndex(), 0);

  QTableView* grid = w.pattern_page()->grid();
  const QModelIndex time = grid->model()->index(0, kPtnColTime);
  ClickAt(grid->viewport(), grid->visualRect(time).center());
  ASSERT_EQ(grid->currentIndex(), time);
  Xdotool({"type", "--delay", "50", "0530"});
  Xdotool({"key", "Return"});
  EXPECT_EQ(grid->model()->index(0, kPtnColTime).data().toString(), "--:05:30");

  // Ctrl+S on an untitled data set asks for a name.
  const std::string path = (dir / "keys.dat").string();
  dialogs.answers = {path};
  Xdotool({"key", "ctrl+s"});
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in.good()) << "nothing saved";
  std::stringstream text;
  text << in.rdbuf();
  std::string record = "Record1=0,00:05:30,";
  for (int i = 0; i < 16; ++i) record += i ? ",0x00" : "0x00";
  EXPECT_NE(text.str().find(record), std::string::npos) << text.str().substr(0, 2000);
}

}  // namespace
}  // namespace varnel::ui::testing
