// The window program: one instance per user, Japanese Qt dialogs, the main
// window with its dialogs, and the message loop.

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QSessionManager>
#include <QTranslator>

#include <iostream>

#include "core/common/clock.h"
#include "core/common/prompter.h"
#include "platform/config_dir.h"
#include "platform/instance/single_instance.h"
#include "ui/adapters/app_services.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
  using Lock = varnel::platform::SingleInstanceLock;
  Lock lock("varnel-utility");
  const Lock::Result locked = lock.Acquire();
  if (locked == Lock::Result::kAlreadyRunning) return 255;  // end at once, show nothing

  // Exceptions never reach the event loop: the window catches them where it
  // calls into the core (ui/command_guard.h).
  QApplication app(argc, argv);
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

  varnel::ui::AppServices services(varnel::platform::ConfigDir(), QCoreApplication::applicationDirPath().toStdString());
  varnel::SystemClock clock;
  varnel::ui::MainWindow window(services.Deps(clock, [](const QUrl& url) { QDesktopServices::openUrl(url); }));
  // When the desktop session ends, the window closes through its normal path.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &window, [&window](QSessionManager& manager) {
    if (!window.close()) manager.cancel();
  });
  window.show();
  if (const std::string text = services.SettingsStartWarning(); !text.empty()) {
    std::cerr << text << "\n";
    QMessageBox::warning(&window, QString::fromUtf8(varnel::kWarningCaption), QString::fromStdString(text));
  }
  return app.exec();
}
