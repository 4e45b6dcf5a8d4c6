// The start-up benchmark's yardstick: a bare Qt window of the main window's
// kind (a menu bar, a tool bar, five tabs, a table with Japanese headings, a
// status bar) and nothing of the program behind it. Run with
// VARNEL_STARTUP_MARKS set, it notes its phases and ends after its first
// painted frame, as the program does.

#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>

#include "ui/startup_marks.h"

namespace {

const char* const kMenus[] = {"ファイル(&F)", "編集(&E)", "リモート(&R)", "ツール(&T)", "設定(&O)", "ヘルプ(&H)"};
const char* const kTabs[] = {"スケジュール編集", "時間表編集", "パターン編集", "全般設定", "通信ログ"};
const char* const kHeadings[] = {"#", "開始", "終了", "日", "月", "火", "水", "木", "金", "土", "祝", "前", "後", "表", ""};

}  // namespace

int main(int argc, char** argv) {
  namespace startup = varnel::ui::startup;
  startup::Mark("main");
  QApplication app(argc, argv);
  startup::Mark("application");
  // As the program does: the face with its Japanese glyphs first.
  QFontMetrics(QApplication::font()).horizontalAdvance(QString::fromUtf8("初期化中"));
  startup::Mark("fonts");

  QMainWindow window;
  QToolBar* tools = window.addToolBar(QStringLiteral("tools"));
  for (const char* caption : kMenus) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(caption));
    for (int i = 0; i < 8; ++i) {
      QAction* action = menu->addAction(QString::fromUtf8(caption) + QString::number(i));
      if (i == 0) tools->addAction(action);
    }
  }
  auto* tabs = new QTabWidget(&window);
  auto* table = new QTableWidget(30, static_cast<int>(std::size(kHeadings)), tabs);
  QStringList headings;
  for (const char* h : kHeadings) headings << QString::fromUtf8(h);
  table->setHorizontalHeaderLabels(headings);
  tabs->addTab(table, QString::fromUtf8(kTabs[0]));
  for (size_t i = 1; i < std::size(kTabs); ++i) tabs->addTab(new QWidget(tabs), QString::fromUtf8(kTabs[i]));
  window.setCentralWidget(tabs);
  window.statusBar()->showMessage(QString::fromUtf8("初期化中..."));
  window.resize(800, 600);
  startup::Mark("window");

  startup::EndAfterFirstPaint(&window);
  window.show();
  return app.exec();
}
