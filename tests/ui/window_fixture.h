#pragma once
// A main window over settings kept in memory, a fixed clock, scripted
// message boxes and file dialogs (or the program's own file dialogs), and a
// few fake COM ports.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QUrl>
#include <fstream>
#include <deque>
#include <filesystem>
#include <memory>

#include "core/common/clock.h"
#include "core/session/settings_store.h"
#include "tests/support/script_prompter.h"
#include "tests/support/temp_dir.h"
#include "ui/adapters/app_services.h"
#include "ui/main_window.h"
#include "ui/messages.h"
#include "ui/qt_prompter.h"

namespace varnel::ui::testing {

class ScriptedDialogs : public FileDialogs {
 public:
  std::deque<std::optional<std::string>> answers;
  std::vector<FileDialogRequest> requests;
  std::optional<std::string> OpenPath(const FileDialogRequest& r) override { return Next(r); }
  std::optional<std::string> SavePath(const FileDialogRequest& r) override { return Next(r); }

 private:
  std::optional<std::string> Next(const FileDialogRequest& r) {
    requests.push_back(r);
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
};

class FakePorts : public PortAccess {
 public:
  std::vector<std::string> present{"3: USB Serial Port", "7: VARNEK"};
  std::vector<std::string> calls;
  bool opens = true;    // whether OpenPort succeeds
  bool denied = false;  // whether the system refuses the ports to the user
  std::vector<std::string> EnumPorts() override { return present; }
  bool OpenPort(int n) override {
    calls.push_back("open " + std::to_string(n));
    return opens;
  }
  bool AccessDenied(int) override { return denied; }
  void ClosePort(int n) override { calls.push_back("close " + std::to_string(n)); }
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    prompter.CancelUnplanned();
    // The window's words for what went wrong.
    prompter.file_words = [](const FileProblem& p) { return Japanese(p); };
    prompter.notes_words = [](const std::string& path, const DataFileNotes& n) { return Japanese(path, n); };
    prompter.failure_words = [](const TransferFailure& f) { return Japanese(f); };
  }
  ~WindowTest() override { window.reset(); }

  MainWindow& Start() {
    services = std::make_unique<AppServices>(dir.string(), VARNEL_BINARY_DIR "/app");
    MainWindowDeps deps = services->Deps(clock, [this](const QUrl& url) {
      opened.push_back(url);
      return browser;
    });
    deps.ini = real_settings ? &services->settings() : &ini;
    deps.ports = real_ports ? real_ports : &ports;
    deps.prompter = &prompter;
    if (real_dialogs) {
      real_prompter = std::make_unique<QtPrompter>(nullptr);
      deps.prompter = real_prompter.get();
    } else {
      deps.dialogs = &dialogs;
    }
    deps.home_dir = dir.string();
    window = std::make_unique<MainWindow>(deps);
    if (!start_file.empty()) window->SetStartFile(start_file);
    window->show();
    QApplication::processEvents();
    QApplication::processEvents();
    return *window;
  }

  // Closes the window through the normal close path; true when it closed.
  bool Close() {
    const bool closed = window->close();
    QApplication::processEvents();
    return closed;
  }

  varnel::test::TempDir temp;
  std::filesystem::path dir{temp.path()};
  FixedClock clock{EncodeDate(2025, 6, 15) + EncodeTime(10, 0, 0)};
  MemorySettingsStore ini;
  bool real_settings = false;  // the settings file in dir in place of `ini` when set
  FakePorts ports;
  PortAccess* real_ports = nullptr;  // in place of the fake ports when set
  varnel::test::ScriptPrompter prompter;
  ScriptedDialogs dialogs;
  // The program's own file dialogs, message boxes and input box in place of
  // `dialogs` and `prompter` when set.
  bool real_dialogs = false;
  std::unique_ptr<QtPrompter> real_prompter;
  std::vector<QUrl> opened;
  bool browser = true;  // whether a browser opens what `opened` records
  std::string start_file;  // the data file of the command line
  std::unique_ptr<AppServices> services;
  std::unique_ptr<MainWindow> window;
};

// The captions of a menu's visible commands in order, "-" for a separator
// between two of them.
inline QStringList VisibleCaptions(const QMenu* menu) {
  QStringList out;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) {
      if (!out.isEmpty() && out.back() != "-") out << "-";
    } else if (a->isVisible()) {
      out << a->text();
    }
  }
  while (!out.isEmpty() && out.back() == "-") out.pop_back();
  return out;
}

// The pop-up list that has the focus (an open drop-down list), waited for at
// most two seconds; null when none opened.
inline QAbstractItemView* FocusedPopupList() {
  const auto popup_list = []() -> QAbstractItemView* {
    QWidget* popup = QApplication::activePopupWidget();
    auto* list = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
    return popup && list && popup->isAncestorOf(list) ? list : nullptr;
  };
  return QTest::qWaitFor([&] { return popup_list() != nullptr; }, 2000) ? popup_list() : nullptr;
}

// The offscreen platform leaves the hidden pop-up of a list closed by a key
// as the active window (a desktop gives the activation back); the window's
// shortcuts and its focus need it active again.
inline void ReactivateAfterPopup(QWidget* window) {
  if (QApplication::activeWindow() == window) return;
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000))
      << "the window did not become active again within 2 s";
}

// Chooses a command of the menu bar with the keys an operator presses: Alt
// and the menu's mnemonic, then the item's mnemonic in the menu that opens
// and, for an item that opens a submenu, the mnemonic of `sub_item` in it.
// The window, unless the command closed it, is active again afterwards (see
// ReactivateAfterPopup).
inline void ChooseFromMenu(QWidget& window, Qt::Key menu, Qt::Key item, Qt::Key sub_item = Qt::Key_unknown) {
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  QTest::keyClick(&window, menu, Qt::AltModifier);
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr) << "the menu did not open";
  QTest::keyClick(popup, item);
  QApplication::processEvents();
  if (sub_item == Qt::Key_unknown) {
    if (window.isVisible()) ReactivateAfterPopup(&window);
    return;
  }
  QWidget* submenu = QApplication::activePopupWidget();
  ASSERT_NE(submenu, nullptr) << "the submenu did not open";
  ASSERT_NE(submenu, popup) << "the submenu did not open";
  QTest::keyClick(submenu, sub_item);
  QApplication::processEvents();
  if (window.isVisible()) ReactivateAfterPopup(&window);
}

// Takes an item of the open pop-up list with the keys a person uses: Home,
// Down until the item is current, Enter. Fails when no list is open or it
// has no such item; waits at most two seconds for the list to close. The
// window is active again afterwards.
inline ::testing::AssertionResult ChooseInPopup(const QString& item, QWidget* window) {
  QAbstractItemView* list = FocusedPopupList();
  if (!list) return ::testing::AssertionFailure() << "no pop-up list took the focus within 2 s";
  const QModelIndexList found =
      list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, item, 1, Qt::MatchExactly);
  if (found.isEmpty()) return ::testing::AssertionFailure() << "the list has no item " << item.toStdString();
  QTest::keyClick(list, Qt::Key_Home);
  for (int i = 0; i < found[0].row() && list->currentIndex() != found[0]; ++i) QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000)) {
    return ::testing::AssertionFailure() << "the list stayed open for 2 s after Enter";
  }
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  ReactivateAfterPopup(window);
  return ::testing::AssertionSuccess();
}

// Lets what an input queued run: a cell's commit and the grid's update after it.
inline void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// A click on a page's tab.
inline void ClickTab(MainWindow& window, Page page) {
  auto* tabs = window.findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(static_cast<int>(page)).center());
  Settle();
  ASSERT_EQ(window.CurrentPage(), page);
}

// A click on a grid's cell (rows counted from 1), which becomes current; its
// window is made active first, as a click does, so that keys reach the focus.
inline void ClickCell(QTableView* grid, int row, int col, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  ReactivateAfterPopup(grid->window());
  const QRect cell = grid->visualRect(grid->model()->index(row - 1, col));
  ASSERT_TRUE(cell.isValid()) << "row " << row << " column " << col << " is not shown";
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, cell.center());
  Settle();
  ASSERT_EQ(grid->currentIndex(), grid->model()->index(row - 1, col));
}

// Types into a cell as an operator does: a click on it, Enter opens its
// editor, the keys replace its text, Enter commits.
inline void TypeIntoCell(QTableView* grid, int row, int col, const char* keys) {
  ASSERT_NO_FATAL_FAILURE(ClickCell(grid, row, col));
  ASSERT_NE(QApplication::focusWidget(), nullptr) << "no widget has the focus";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  Settle();
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr) << "Enter opened no editor at row " << row << " column " << col;
  QTest::keyClicks(editor, keys);
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
  ASSERT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr) << "the editor stayed open after " << keys;
}

}  // namespace varnel::ui::testing

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
