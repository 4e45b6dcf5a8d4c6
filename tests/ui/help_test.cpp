// Help: a page for every menu item, and where no browser can show a page the
// operator is told where it is.

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "tests/ui/window_fixture.h"
#include "ui/adapters/browser.h"

namespace varnel::ui::testing {
namespace {

std::string ReadPage(const char* page) {
  std::ifstream in(std::string(VARNEL_SOURCE_DIR "/ui/help/") + page);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "開く(&O)" is written "開く(O)" on the pages.
QString Unmarked(QString caption) { return caption.remove(QRegularExpression("&(?=[^&])")); }

// Each menu's page (the one F1 opens on the open menu) names every item the
// menu may hold, those of every page of the Edit menu and the submenus included.
TEST_F(WindowTest, EveryMenuItemIsNamedOnItsMenusHelpPage) {
  MainWindow& w = Start();
  for (QAction* top : w.menuBar()->actions()) {
    QMenu* menu = top->menu();
    ASSERT_NE(menu, nullptr);
    const char* page = HelpPageForContext(menu->property("helpContext").toInt());
    const std::string text = ReadPage(page);
    ASSERT_FALSE(text.empty()) << page;
    EXPECT_NE(text.find(Unmarked(menu->title()).toStdString()), std::string::npos) << page;
    for (QAction* item : menu->actions()) {
      if (item->isSeparator()) continue;
      const std::string caption = Unmarked(item->text()).toStdString();
      EXPECT_NE(text.find(caption), std::string::npos) << page << " does not name " << caption;
    }
  }
}

TEST_F(WindowTest, F1WithoutABrowserShowsWhereThePageIs) {
  browser = false;
  MainWindow& w = Start();
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(w.findChild<QMenu*>("HelpMenu"), &f1);
  ASSERT_EQ(opened.size(), 1u);
  const std::string path = opened[0].toLocalFile().toStdString();
  EXPECT_TRUE(path.ends_with("help/menu_help.html")) << path;
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.shown[0].kind, "warning");
  EXPECT_EQ(prompter.shown[0].caption, "ヘルプ");
  EXPECT_NE(prompter.shown[0].text.find(path), std::string::npos) << prompter.shown[0].text;

  w.action("QLBWebItem")->trigger();
  ASSERT_EQ(prompter.shown.size(), 2u);
  EXPECT_NE(prompter.shown[1].text.find("https://"), std::string::npos) << prompter.shown[1].text;
}

// The real opener: xdg-open that finds no browser ends with a failure, which
// is reported after the fact; without xdg-open nothing opens at once.
TEST(Browser, AFailedOpenerIsReported) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  {
    std::ofstream script((bin.path() + "/xdg-open").toStdString());
    script << "#!/bin/sh\nexit 3\n";
  }
  std::filesystem::permissions((bin.path() + "/xdg-open").toStdString(), std::filesystem::perms::owner_all);
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.path().toUtf8());
  bool failed = false;
  const bool started = OpenInBrowser(QUrl::fromLocalFile("/nowhere/index.html"), [&failed] { failed = true; });
  EXPECT_TRUE(started);
  EXPECT_TRUE(QTest::qWaitFor([&failed] { return failed; }, 10000));

  QFile::remove(bin.path() + "/xdg-open");
  failed = false;
  if (QGuiApplication::platformName() == "offscreen") {
    // Qt's own way has nothing to open it with on this platform.
    EXPECT_FALSE(OpenInBrowser(QUrl::fromLocalFile("/nowhere/index.html"), [&failed] { failed = true; }));
  }
  qputenv("PATH", path);
}

}  // namespace
}  // namespace varnel::ui::testing
