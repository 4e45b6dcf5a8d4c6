/*
 * Tests of the main window, each built on the WindowTest fixture: settings are put into `ini`,
 * dialog answers are queued and fake ports are arranged before Start builds and shows the window.
 * The test then drives the window through its actions, widgets, tabs and keys. Afterwards it
 * checks titles, captions, enabled states, the port calls and what closing wrote back to the
 * settings. Settings must be written before Start, since the window reads them as it starts, and
 * each dialog answer must be queued before the action that asks for it.
 */
#include <QComboBox>
#include <QTest>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QStatusBar>

#include "core/data/pattern_ops.h"
#include "core/data/table_ops.h"
#include "tests/ui/window_fixture.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/link/link_actions.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/table_page.h"
#include "ui/pages/table_page.h"
#include "ui/pages/schedule_page.h"
#include "ui/pages/setup_page.h"
#include "ui/qt_text.h"

namespace varnel::ui::testing {
namespace {

// Each action's text, or "-" for a separator. With visible_only, hidden actions are dropped, but
// unlike VisibleCaptions every separator is kept as it stands, so the expected strings list each
// one, including doubled or trailing ones.
QStringList Captions(const QList<QAction*>& actions, bool visible_only) {
  QStringList out;
  for (QAction* a : actions) {
    if (visible_only && !a->isVisible()) continue;
    out << (a->isSeparator() ? QString("-") : a->text());
  }
  return out;
}

// Empty in-memory settings: no stored port (UsbPort 0), so nothing is opened and ports.calls stays
// empty, and no stored size, so the window takes 800×600.
TEST_F(WindowTest, FirstStartWithoutSettings) {
  MainWindow& w = Start();
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Varnel Utility  < 無題 >"));
  EXPECT_FALSE(w.LogSheetVisible());
  EXPECT_EQ(w.link().UsbPort, 0);
  EXPECT_FALSE(w.link().PortOpen);
  EXPECT_TRUE(ports.calls.empty());
  EXPECT_EQ(w.size(), QSize(800, 600));

  auto* tabs = w.findChild<QTabWidget*>("PageControl1");
  ASSERT_NE(tabs, nullptr);
  QStringList tab_texts;
  for (int i = 0; i < tabs->count(); ++i) tab_texts << tabs->tabText(i);
  EXPECT_EQ(tab_texts.join("|"), QString::fromUtf8("スケジュール編集|時間表編集|パターン編集|全般設定|通信ログ"));

  // Every menu stands in the menu bar.
  EXPECT_EQ(Captions(w.menuBar()->actions(), true).join("|"),
            QString::fromUtf8("ファイル(&F)|編集(&E)|リモート(&R)|ツール(&T)|設定(&O)|ヘルプ(&H)"));
  EXPECT_TRUE(w.tools_menu()->isEnabled());
  // visible_only is false here, so commands hidden on this page still appear, such as the File
  // menu's two general-settings commands, which the next test shows only on the settings page.
  EXPECT_EQ(Captions(w.findChild<QMenu*>("RemoteMenu")->actions(), false).join("|"),
            QString::fromUtf8("接続(&C)|切断(&D)|-|データ受信(&R)|データ転送(&T)|照合...|バックアップから復元...|-|前実行(&L)|-|"
                              "PCの時計に合わせる(&A)|指定した時刻に合わせる(&I)..."));
  auto* file = w.findChild<QMenu*>("FileMenu");
  EXPECT_EQ(Captions(file->actions(), false).join("|"),
            QString::fromUtf8("開く(&O)|保存(&S)|名前を付けて保存(&A)|-|全般設定の保存|全般設定の読込|-|"
                              "最近使ったファイル(&R)|-|終了(&X)"));
  EXPECT_EQ(Captions(w.findChild<QMenu*>("HelpMenu")->actions(), false).join("|"),
            QString::fromUtf8("ヘルプの目次(&C)|-|バージョン情報(&A)|QLBのWebサイトへ(&W)"));
  auto* tools = w.findChild<QToolBar*>("ToolBar1");
  QStringList tips;
  // The tool bar is compared by its tool tips rather than its texts.
  for (QAction* a : tools->actions()) tips << (a->isSeparator() ? QString("-") : a->toolTip());
  EXPECT_EQ(tips.join("|"), QString::fromUtf8("データファイルを開く|データをファイルに保存|データに名前を付けて保存|-|"
                                              "プログラムの終了|-|VARNEKにリモート接続|VARNEKから切断|-|"
                                              "VARNEKからデータを受信|VARNEKへデータを転送|-|PCの時計に合わせる"));

  ASSERT_EQ(w.status_panels()->count(), 4);
  const int widths[] = {120, 150, 200, 50};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.status_panels()->panel(i)->width(), widths[i]);
  // Start runs the event loop twice, which lets the start finish and clear the initializing text
  // from panel 1.
  EXPECT_EQ(w.status_panels()->panel(1)->text(), QString());  // "初期化中..." is gone after the start

  // With no file and no change, Save is off while Save As is always available.
  EXPECT_FALSE(w.action("SaveAction")->isEnabled());
  EXPECT_TRUE(w.action("SaveAsAction")->isEnabled());
  // The fixed clock reads 2025-06-15 10:00:00, so the year list shows 2025 and holds 12 years
  // starting at 2023, that is 2023 to 2034.
  EXPECT_EQ(w.schedule_page()->time_label()->text(), QString::fromUtf8("25/06/15(日) 10:00:00"));
  EXPECT_EQ(w.schedule_page()->year_list()->currentText(), "2025");
  EXPECT_EQ(w.schedule_page()->year_list()->count(), 12);
  EXPECT_EQ(w.schedule_page()->year_list()->itemText(0), "2023");
}

TEST_F(WindowTest, SettingsCommandsAndEditMenuFollowThePage) {
  MainWindow& w = Start();
  // Only the settings page shows the two settings commands, and only it disables the Edit menu.
  for (Page page : {Page::Schedule, Page::Table, Page::Pattern, Page::Setup}) {
    w.ShowPage(page);
    const bool setup = page == Page::Setup;
    EXPECT_EQ(w.action("SaveCfgAction")->isVisible(), setup);
    EXPECT_EQ(w.action("LoadCfgAction")->isVisible(), setup);
    EXPECT_EQ(w.findChild<QMenu*>("EditMenu")->isEnabled(), !setup);
  }
  // The apply button stays off while no device is connected.
  EXPECT_FALSE(w.setup_page()->apply_button()->isEnabled());
}

TEST_F(WindowTest, Port2AtMidiGreysItsParityAndStopLists) {
  MainWindow& w = Start();
  SetupPage* page = w.setup_page();
  QComboBox* baud = page->list(kSer2Baud);
  // setCurrentIndex alone does not emit QComboBox::activated, which Qt raises only for user
  // choices, so the test emits it to run the page's handler.
  baud->setCurrentIndex(kMidiBaudIndex);
  emit baud->activated(kMidiBaudIndex);
  EXPECT_FALSE(page->list(kSer2Prty)->isEnabled());
  EXPECT_FALSE(page->list(kSer2Stop)->isEnabled());
  EXPECT_EQ(page->list(kSer2Prty)->currentText(), QString::fromUtf8("無し"));
  EXPECT_EQ(page->list(kSer2Stop)->currentText(), "1");
  EXPECT_TRUE(w.data().Hdr.HdrInfoChanged);
  // Leaving MIDI re-enables parity, but the value forced while at MIDI stays.
  baud->setCurrentIndex(3);
  emit baud->activated(3);
  EXPECT_TRUE(page->list(kSer2Prty)->isEnabled());
  EXPECT_EQ(page->list(kSer2Prty)->currentText(), QString::fromUtf8("無し"));
}

TEST_F(WindowTest, LoadingASettingsFileSelectsTheSevenLists) {
  MainWindow& w = Start();
  const std::string path = (dir / "midi.cfg").string();
  { std::ofstream(path, std::ios::binary) << "0300000500000D\r\n"; }
  w.ShowPage(Page::Setup);
  dialogs.answers = {path};
  w.action("LoadCfgAction")->trigger();
  SetupPage* page = w.setup_page();
  const char* expected[] = {"9600", "無し", "1", "31250(MIDI)", "無し", "1"};
  // The lists before kArea, in HdrList order, are compared with expected; the index is printed on
  // failure.
  for (int i = 0; i < kArea; ++i) {
    EXPECT_EQ(page->list(static_cast<HdrList>(i))->currentText(), QString::fromUtf8(expected[i])) << i;
  }
  // Index 13 is expected only when the area list has more than 13 entries, else no selection (-1).
  EXPECT_EQ(page->list(kArea)->currentIndex(), page->list(kArea)->count() > 13 ? 13 : -1);
  EXPECT_FALSE(page->list(kSer2Prty)->isEnabled());
  EXPECT_TRUE(w.data().Hdr.HdrInfoChanged);
  // Loading settings marks the header as changed but does not mark the data file as modified.
  EXPECT_FALSE(w.state().FileModified);
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].pattern, "*.cfg");
}

// Each editing grid's heading row holds its headings whole in the grid
// face (the heading rows measure themselves in that face, not Qt's bold).
TEST_F(WindowTest, TheGridsHeadingRowsHoldTheirHeadings) {
  // The heading row must use the grid's font family and be at least as tall as each heading's
  // bounding box in that font.
  MainWindow& w = Start();
  for (QTableView* grid : {w.schedule_page()->grid(), w.table_page()->grid(), w.pattern_page()->grid()}) {
    QHeaderView* header = grid->horizontalHeader();
    const QFontMetrics metrics(header->font());
    EXPECT_EQ(header->font().family(), grid->font().family()) << grid->objectName().toStdString();
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
      const QString heading = grid->model()->headerData(c, Qt::Horizontal).toString();
      EXPECT_GE(header->height(), metrics.boundingRect(heading).height())
          << grid->objectName().toStdString() << " " << c;
    }
  }
}

// The pages the first screen does not show are made when their tab is first
// clicked: what happened before (a file opened, an edit on the schedule page
// and its undo) is there when they are, and so are their commands and the
// Edit menu's.
TEST_F(WindowTest, APageFirstShownAfterEditsElsewhereShowsTheDataAndItsCommands) {
  struct Case {
    Page page;
    const char* grid;
    const char* sort;  // enabled with two slots or more
    // Gives the number of slots in list n of the data, so one loop serves both the table and the
    // pattern page.
    int (*count)(const DeviceData&, int);
  } cases[] = {
      {Page::Table, "EditTableGrid", "SortTblAction", &CountSteps},
      {Page::Pattern, "EditPatternGrid", "SortPtnAction", &CountRecords},
  };
  for (const Case& c : cases) {
    // Each case starts a fresh window; `window` is reset at the end of the loop so the previous
    // one is gone first.
    MainWindow& w = Start();
    dialogs.answers = {VARNEL_SOURCE_DIR "/sim/demo/demo.dat"};
    ChooseFromMenu(w, Qt::Key_F, Qt::Key_O);  // 開く
    ASSERT_TRUE(prompter.Errors().empty());
    // Not made yet.
    ASSERT_EQ(w.findChild<QTableView*>(c.grid), nullptr);

    // A mark of the schedule's first entry set with Space and undone.
    QTableView* sched = w.schedule_page()->grid();
    // The window must be active and the grid focused, or the Space and Ctrl+Z clicks would not
    // reach it.
    w.activateWindow();
    sched->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const uint32_t marks = w.data().Schedule[0].WeekdayMask;
    sched->setCurrentIndex(sched->model()->index(0, kSchColSaturday));
    QTest::keyClick(sched, Qt::Key_Space);
    ASSERT_NE(w.data().Schedule[0].WeekdayMask, marks);
    QTest::keyClick(sched, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(w.data().Schedule[0].WeekdayMask, marks);
    // The redo caption is kept to show that the undo history follows the window across pages.
    const QString redo = w.action("RedoAction")->text();
    ASSERT_TRUE(w.action("RedoAction")->isEnabled());

    auto* tabs = w.findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(static_cast<int>(c.page)).center());
    ASSERT_EQ(w.CurrentPage(), c.page);
    auto* grid = w.findChild<QTableView*>(c.grid);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_FALSE(w.action("UndoAction")->isEnabled());
    EXPECT_TRUE(w.action("RedoAction")->isEnabled());
    EXPECT_EQ(w.action("RedoAction")->text(), redo);
    // No list chosen yet: nothing to sort, and the grid shows no slot.
    EXPECT_FALSE(w.action(c.sort)->isEnabled());
    // Before a list is chosen, only the one extra row exists; after the choice there is one row
    // per slot plus that row, e.g. three steps give four rows.
    EXPECT_EQ(grid->model()->rowCount(), 1);

    // The file's first list of two slots or more, chosen with the number list.
    int list = 0;
    while (list < 32 && c.count(w.data(), list) < 2) ++list;
    ASSERT_LT(list, 32);
    QComboBox* numbers = c.page == Page::Table ? w.table_page()->number_list() : w.pattern_page()->number_list();
    numbers->setCurrentIndex(list);
    QApplication::processEvents();
    const int count = c.count(w.data(), list);
    EXPECT_EQ(grid->model()->rowCount(), count + 1);
    EXPECT_TRUE(w.action(c.sort)->isEnabled());

    // The redo from this page brings the schedule's mark back.
    w.action("RedoAction")->trigger();
    EXPECT_NE(w.data().Schedule[0].WeekdayMask, marks);
    // Clearing both modified flags keeps Close from asking to save.
    w.state().FileModified = w.state().DeviceModified = false;
    ASSERT_TRUE(Close());
    window.reset();
  }
}

// The general settings page made after the settings were read shows them.
TEST_F(WindowTest, TheSettingsPageFirstShownAfterAReadShowsTheSelections) {
  MainWindow& w = Start();
  // Sets the header value directly and shows it as a receive would, while the settings page is not
  // made yet (its Ser2BaudCombo is absent); the tab click must then build the page from the
  // current data.
  w.data().Hdr.Ser2Baud = 5;  // 31250 (MIDI)
  w.ShowHdrInfo();            // as a receive does
  ASSERT_EQ(w.findChild<QComboBox*>("Ser2BaudCombo"), nullptr);
  auto* tabs = w.findChild<QTabBar*>();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(static_cast<int>(Page::Setup)).center());
  SetupPage* page = w.setup_page();
  EXPECT_EQ(page->list(kSer2Baud)->currentText(), QString::fromUtf8("31250(MIDI)"));
  EXPECT_FALSE(page->list(kSer2Prty)->isEnabled());
  EXPECT_FALSE(page->list(kSer2Stop)->isEnabled());
}

TEST_F(WindowTest, ClosingWritesTheSettingsAndCancelKeepsTheWindow) {
  // Stored before Start: port 7 is opened at start and, with no device answering, closed again.
  // The schedule grid's stored width is ignored (90 by default), while the table grid's 250 is
  // restored.
  ini.WriteInt("Option", "UsbPort", 7);
  ini.WriteInt("SchedGrid", "ColWidth1", 200);
  ini.WriteInt("EditTableGrid", "ColWidth4", 250);
  MainWindow& w = Start();
  // Opened at start; no device answered the connect, so the port was let go.
  EXPECT_EQ(ports.calls, (std::vector<std::string>{"open 7", "close 7"}));
  EXPECT_EQ(w.schedule_page()->grid()->columnWidth(1), 90);  // always the defaults
  EXPECT_EQ(w.table_page()->grid()->columnWidth(4), 250);

  // The typed date marks both file and device as changed, which the ":F:R" ending of the title
  // shows.
  ASSERT_NO_FATAL_FAILURE(TypeIntoCell(w.schedule_page()->grid(), 1, kSchColStart, "20250401"));
  ASSERT_TRUE(w.windowTitle().endsWith(":F:R")) << w.windowTitle().toStdString();
  // Cancel to the save question keeps the window open; No on the next try closes it without
  // saving.
  prompter.answers = {Answer::Cancel};
  EXPECT_FALSE(Close());
  EXPECT_TRUE(w.isVisible());

  w.SetLogSheetVisible(true);
  prompter.answers = {Answer::No};
  EXPECT_TRUE(Close());
  // Closing releases the port and writes the port, the log sheet choice, column widths and window
  // width.
  EXPECT_EQ(ports.calls.back(), "close 7");
  EXPECT_EQ(ini.ReadInt("Option", "UsbPort", 0), 7);
  EXPECT_TRUE(ini.ReadBool("Option", "ShowLogSheet", false));
  EXPECT_EQ(ini.ReadInt("EditTableGrid", "ColWidth4", 0), 250);
  EXPECT_EQ(ini.ReadInt("SchedGrid", "ColWidth14", 0), 370);
  EXPECT_EQ(ini.ReadInt("General", "WinWidth", 0), 800);
}

TEST_F(WindowTest, OptionsDialogListsPortsAndSwitchesAtOnce) {
  // Port 9 is stored but no longer present: it is still opened and closed at start, and the list
  // of なし plus the two present ports selects nothing (-1).
  ini.WriteInt("Option", "UsbPort", 9);  // unplugged since
  MainWindow& w = Start();
  OptionsDialog* dlg = w.options_dialog();
  dlg->show();
  QComboBox* list = dlg->port_list();
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->itemText(0), QString::fromUtf8("なし"));
  EXPECT_EQ(list->itemText(2), "7: VARNEK");
  EXPECT_EQ(list->currentIndex(), -1);
  EXPECT_FALSE(dlg->log_check()->isChecked());

  // Choosing a port switches at once: 7 opens and the link reports it open; なし closes it and
  // resets UsbPort to 0.
  list->setCurrentIndex(2);
  emit list->activated(2);
  EXPECT_EQ(w.link().UsbPort, 7);
  EXPECT_TRUE(w.link().PortOpen);
  list->setCurrentIndex(0);
  emit list->activated(0);
  EXPECT_EQ(w.link().UsbPort, 0);
  EXPECT_FALSE(w.link().PortOpen);
  EXPECT_EQ(ports.calls, (std::vector<std::string>{"open 9", "close 9", "open 7", "close 7"}));

  // The log choice takes effect on OK only.
  dlg->log_check()->setChecked(true);
  // Rejecting discards the checked box; only the later OK shows the log sheet.
  dlg->reject();
  EXPECT_FALSE(w.LogSheetVisible());
  dlg->show();
  dlg->log_check()->setChecked(true);
  dlg->ok_button()->click();
  EXPECT_TRUE(w.LogSheetVisible());
}

// The send's backup and its plan are on and its verification off until the
// operator chooses otherwise; the choice is kept from one run to the next.
TEST_F(WindowTest, OptionsDialogSetsTheSendsBackupVerificationAndPlan) {
  MainWindow& w = Start();
  OptionsDialog* dlg = w.options_dialog();
  dlg->show();
  EXPECT_TRUE(dlg->backup_check()->isChecked());
  EXPECT_FALSE(dlg->verify_check()->isChecked());
  EXPECT_TRUE(dlg->confirm_check()->isChecked());
  EXPECT_EQ(dlg->confirm_check()->text(), Q("送信前に変更点を確認する"));
  dlg->backup_check()->setChecked(false);
  dlg->verify_check()->setChecked(true);
  dlg->reject();
  EXPECT_TRUE(w.link_actions()->send_checks().backup);
  dlg->show();
  dlg->backup_check()->setChecked(false);
  dlg->verify_check()->setChecked(true);
  dlg->confirm_check()->setFocus();
  // Space toggles the focused confirm box off, then OK applies all three choices.
  QTest::keyClick(dlg->confirm_check(), Qt::Key_Space);
  QTest::mouseClick(dlg->ok_button(), Qt::LeftButton);
  EXPECT_FALSE(w.link_actions()->send_checks().backup);
  EXPECT_TRUE(w.link_actions()->send_checks().verify);
  EXPECT_FALSE(w.link_actions()->send_checks().confirm);
  EXPECT_TRUE(Close());
  // Each ReadBool default is the opposite of the expected value, so a key that closing failed to
  // write makes the check fail.
  EXPECT_FALSE(ini.ReadBool("Option", "BackupBeforeSend", true));
  EXPECT_TRUE(ini.ReadBool("Option", "VerifyAfterSend", false));
  EXPECT_FALSE(ini.ReadBool("Option", "ConfirmSend", true));
}

TEST_F(WindowTest, VersionBoxAndHelp) {
  MainWindow& w = Start();
  // A unit version of 0 shows the placeholder; 123 reads as V1.23.
  w.about_box()->Prepare(0, "notice");
  EXPECT_EQ(w.about_box()->unit_version()->text(), "VARNEL V_.__");
  EXPECT_TRUE(w.about_box()->version()->text().startsWith("Version "));
  w.about_box()->Prepare(123, "notice");
  EXPECT_EQ(w.about_box()->unit_version()->text(), "VARNEL V1.23");

  ASSERT_TRUE(w.action("HelpAction")->isEnabled());
  // Help goes through the fixture's browser callback, which records the URL in `opened`.
  w.action("HelpAction")->trigger();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].isLocalFile());
  EXPECT_TRUE(opened[0].toLocalFile().endsWith("help/index.html"));
  EXPECT_TRUE(std::filesystem::exists(opened[0].toLocalFile().toStdString()));
  w.action("QLBWebItem")->trigger();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].scheme(), "https");

  // F1 opens the topic of the window, or of the menu that is open.
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  // F1 sent to the window and F1 sent to the open File menu open different help topics.
  QApplication::sendEvent(&w, &f1);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_TRUE(opened[2].toLocalFile().endsWith("help/window.html"));
  QApplication::sendEvent(w.findChild<QMenu*>("FileMenu"), &f1);
  ASSERT_EQ(opened.size(), 4u);
  EXPECT_TRUE(opened[3].toLocalFile().endsWith("help/menu_file.html"));
  // Every local page that was opened must exist on disk.
  for (const QUrl& url : opened) {
    if (url.isLocalFile()) {
      EXPECT_TRUE(std::filesystem::exists(url.toLocalFile().toStdString())) << url.toString().toStdString();
    }
  }
}

}  // namespace
}  // namespace varnel::ui::testing
