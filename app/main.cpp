// The window program: one instance per user, Japanese Qt dialogs, the main
// window with its dialogs, the data file of the command line, and the
// message loop.

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTranslator>

#include <csignal>
#include <iostream>

#include "core/common/clock.h"
#include "core/common/prompter.h"
#include "core/session/start_args.h"
#include "core/version.h"
#include "platform/config_dir.h"
#include "platform/instance/single_instance.h"
#include "ui/adapters/app_services.h"
#include "ui/adapters/browser.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/startup_marks.h"

int main(int argc, char** argv) {
  namespace startup = varnel::ui::startup;
  startup::Mark("main");
  using varnel::StartArgs;
  // --help and --version answer even while another copy runs.
  const StartArgs asked = varnel::ParseStartArgs({argv + 1, argv + argc});
  if (asked.action == StartArgs::Action::Help) {
    std::cout << varnel::StartUsageText();
    return 0;
  }
  if (asked.action == StartArgs::Action::Version) {
    std::cout << "varnel-utility " << VARNEL_VERSION_TEXT << "\n";
    return 0;
  }

  // A write past the file-size limit (ulimit -f) fails with EFBIG and is told
  // like any failed save; the limit's signal would end the window with its
  // unsaved changes.
  ::signal(SIGXFSZ, SIG_IGN);

  using Lock = varnel::platform::SingleInstanceLock;
  Lock lock("varnel-utility");
  const Lock::Result locked = lock.Acquire();
  if (locked == Lock::Result::kAlreadyRunning) {
    // End at once; the running copy is left as it is.
    std::cerr << varnel::kAlreadyRunningText << "\n";
    return 255;
  }

  // Exceptions never reach the event loop: the window catches them where it
  // calls into the core (ui/command_guard.h).
  QApplication app(argc, argv);
  // Qt has taken its own options (-platform, -style, ...) out of the arguments.
  QStringList rest = QCoreApplication::arguments();
  rest.removeFirst();
  std::vector<std::string> args;
  for (const QString& a : rest) args.push_back(a.toStdString());
  const StartArgs start = varnel::ParseStartArgs(args);
  if (start.action == StartArgs::Action::Usage) {
    std::cerr << "varnel-utility: " << start.error << "\n" << varnel::StartUsageText();
    return 2;
  }
  if (locked == Lock::Result::kFailed) {
    // Without the lock a second copy could run beside this one: say why and stop.
    const std::string text = "起動を確認するロックファイルを使えません。\n" + lock.Error();
    std::cerr << text << "\n";
    QMessageBox::critical(nullptr, QString::fromUtf8("エラー"), QString::fromStdString(text));
    return 1;
  }
  QApplication::setApplicationName("varnel-utility");
  // The desktop entry varnel-utility.desktop and the icon of the same name in
  // the icon theme; our own copy where the theme has none.
  QGuiApplication::setDesktopFileName("varnel-utility");
  QApplication::setWindowIcon(QIcon::fromTheme("varnel-utility", QIcon(":/icons/varnel-utility.svg")));
  QTranslator qt_ja;
  if (qt_ja.load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qt_ja);
  }

  startup::Mark("application");
  varnel::ui::AppServices services(varnel::platform::ConfigDir(), QCoreApplication::applicationDirPath().toStdString());
  varnel::SystemClock clock;
  startup::Mark("settings");
  varnel::ui::SetGridFamilyCache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/grid-font");
  // The faces of the first screen, Japanese glyphs included, are loaded here
  // rather than by whichever widget measures a text first.
  QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromUtf8("初期化中"));
  QFontMetrics(varnel::ui::GridFont()).horizontalAdvance(QString::fromUtf8("時刻"));
  startup::Mark("fonts");
  varnel::ui::MainWindow* shown = nullptr;
  varnel::ui::MainWindow window(services.Deps(clock, [&shown](const QUrl& url) {
    return varnel::ui::OpenInBrowser(url, [&shown, url] {
      if (shown) shown->NoBrowser(url);
    });
  }));
  shown = &window;
  // When the desktop session ends, the window closes through its normal path.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window](QSessionManager& manager) {
    if (!window.close()) manager.cancel();
  });
  window.SetStartFile(start.file);
  startup::Mark("window");
  startup::EndAfterFirstPaint(&window);
  window.show();
  varnel::ui::QtPrompter prompter(&window);
  if (const std::string text = services.SettingsStartWarning(prompter); !text.empty()) {
    std::cerr << text << "\n";
    prompter.ShowWarning(text);
  }
  return app.exec();
}
