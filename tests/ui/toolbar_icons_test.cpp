// The tool bar's icons (theme icons with our own fallbacks) and the message
// on a serial port the system refuses to the user.

#include <algorithm>

#include <QIcon>
#include <QImage>
#include <QToolBar>

#include "core/link/port_permission.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/window_fixture.h"
#include "ui/toolbar_icons.h"

namespace varnel::ui::testing {
namespace {

// Every non-separator action on the tool bar named "ToolBar1" must have an entry in the
// ToolBarIconFor table, a non-null icon and a non-empty tool tip. The entry's fallback resource
// must also render at 24x24 with at least one pixel that is not fully transparent.
TEST_F(WindowTest, EveryToolBarButtonHasAnIconAndKeepsItsTextAsToolTip) {
  MainWindow& w = Start();
  auto* tools = w.findChild<QToolBar*>("ToolBar1");
  ASSERT_NE(tools, nullptr);
  int buttons = 0;
  // Separators are skipped so that only real buttons count toward the nine expected at the end.
  for (QAction* a : tools->actions()) {
    if (a->isSeparator()) continue;
    ++buttons;
    // Failures inside the loop are tagged with the action's object name, so a broken button can be
    // identified among the nine.
    SCOPED_TRACE(a->objectName().toStdString());
    const ToolBarIcon* icon = ToolBarIconFor(a->objectName());
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(a->icon().isNull());
    EXPECT_FALSE(a->toolTip().isEmpty());
    // Our own fallback draws without any theme.
    const QImage fallback = QIcon(QString::fromLatin1(icon->fallback)).pixmap(24, 24).toImage();
    ASSERT_FALSE(fallback.isNull());
    // The scan stops at the first pixel with alpha above zero. A fallback that loads but paints
    // only transparent pixels still fails, which the null check above would not catch.
    bool drawn = false;
    for (int y = 0; y < fallback.height() && !drawn; ++y) {
      for (int x = 0; x < fallback.width() && !drawn; ++x) drawn = qAlpha(fallback.pixel(x, y)) > 0;
    }
    EXPECT_TRUE(drawn);
  }
  EXPECT_EQ(buttons, 9);
  // An unknown name yields nullptr, which is what lets the assertion on each button flag an action
  // that has no icon entry.
  EXPECT_EQ(ToolBarIconFor("NoSuchAction"), nullptr);
}

// Builds a throwaway icon theme on disk, points Qt at it, and checks which source LoadToolBarIcon
// picks for two buttons.
TEST(ToolBarIcons, TheDesktopsThemeComesBeforeTheFallback) {
  // A theme that has "document-open" and nothing else.
  varnel::test::TempDir dir;
  // The index.theme declares a single fixed 24-pixel directory, so Qt's theme lookup searches
  // 24x24/actions for document-open.png.
  const auto theme = std::filesystem::path(dir.path()) / "TestTheme";
  std::filesystem::create_directories(theme / "24x24/actions");
  std::ofstream(theme / "index.theme") << "[Icon Theme]\nName=TestTheme\nDirectories=24x24/actions\n\n"
                                          "[24x24/actions]\nSize=24\nType=Fixed\n";
  // A solid red fill makes the theme icon recognisable by its centre pixel alone.
  QImage red(24, 24, QImage::Format_ARGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString((theme / "24x24/actions/document-open.png").string())));
  // QIcon's theme search paths and name are process-wide. They are saved here and restored before
  // any expectation runs, so the test theme does not leak into later tests.
  const QStringList old_paths = QIcon::themeSearchPaths();
  const QString old_theme = QIcon::themeName();
  QIcon::setThemeSearchPaths({QString::fromStdString(dir.path())});
  QIcon::setThemeName("TestTheme");

  // OpenAction is expected to come back red, from the test theme. SaveAction, whose icon the theme
  // lacks, must match its own fallback image pixel for pixel.
  const QImage open = LoadToolBarIcon(*ToolBarIconFor("OpenAction")).pixmap(24, 24).toImage();
  const QImage save = LoadToolBarIcon(*ToolBarIconFor("SaveAction")).pixmap(24, 24).toImage();
  const QImage own_save = QIcon(QString::fromLatin1(ToolBarIconFor("SaveAction")->fallback)).pixmap(24, 24).toImage();

  QIcon::setThemeName(old_theme);
  QIcon::setThemeSearchPaths(old_paths);
  EXPECT_EQ(open.pixelColor(12, 12), QColor(Qt::red));
  EXPECT_EQ(save, own_save);
}

// Each case restarts the window with a stored port setting and a port stub set to refuse, lack or
// open the port. The permission text must be reported exactly once, and only when the port is
// refused.
TEST_F(WindowTest, APortTheSystemRefusesTellsTheOperatorToJoinDialout) {
  struct Case {
    const char* name;
    bool opens;
    bool denied;
    bool told;
  } cases[] = {
      {"refused to the user", false, true, true},
      {"absent", false, false, false},
      {"opened", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Destroying the previous window lets Start build a fresh one that reads the new setting and
    // the stub's flags at startup.
    window.reset();
    prompter.shown.clear();
    ini.WriteInt("Option", "UsbPort", 3);
    ports.opens = c.opens;
    ports.denied = c.denied;
    Start();
    // Lets queued startup work run before the reported errors are read.
    QApplication::processEvents();
    // An opened port without a device behind it may still report no answer.
    const auto e = prompter.Errors();
    // The permission text is counted rather than the whole error list compared, because other
    // errors may be present in a case, as noted above.
    EXPECT_EQ(std::count(e.begin(), e.end(), std::string(kPortPermissionText)), c.told ? 1 : 0);
  }
}

}  // namespace
}  // namespace varnel::ui::testing
