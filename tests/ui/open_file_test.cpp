// Opening a data file: the title marks and the three grids.
// VARNEL_SCREENSHOT=path saves a picture of the window with the file open.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QWindow>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QTableView>
#include <cstdlib>

#include "core/data/data_file.h"
#include "core/session/grid_columns.h"
#include "tests/ui/window_fixture.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/table_page.h"
#include "ui/pages/schedule_page.h"

namespace varnel::ui::testing {
namespace {

// Rows count from 1, as in the grid's number column, so the model row is grid_row - 1; col is the
// model column as is.
QString Cell(QTableView* grid, int grid_row, int col) {
  return grid->model()->index(grid_row - 1, col).data().toString();
}

TEST_F(WindowTest, OpeningADataFileFillsTheGridsAndMarksItUnsent) {
  MainWindow& w = Start();
  const std::string sample = VARNEL_TEST_DATA_DIR "/ui_window_sample.dat";
  // The fake dialog answers with this path in place of a user's choice.
  dialogs.answers = {sample};
  ChooseFromMenu(w, Qt::Key_F, Qt::Key_O);  // 開く
  // The stream part prints the first error only when there is one, so an empty list is never
  // indexed.
  EXPECT_TRUE(prompter.Errors().empty()) << (prompter.Errors().empty() ? "" : prompter.Errors()[0]);
  // Straight after opening, the title shows the file name and the R mark but no F.
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Varnel Utility  <ui_window_sample.dat> - 変更有:R"));
  ASSERT_EQ(dialogs.requests.size(), 1u);
  // With no file open yet, the dialog starts in dir, which stands as the home folder.
  EXPECT_EQ(dialogs.requests[0].start_dir, dir.string());  // untitled: the home folder

  QTableView* sched = w.schedule_page()->grid();
  ASSERT_EQ(sched->model()->rowCount(), 3);  // two entries and the empty row
  struct Case {
    QTableView* grid;
    int row, col;
    const char* text;
  } cases[] = {
      {sched, 1, 0, "  1"},        {sched, 1, 1, "2025/04/01"}, {sched, 1, 2, "2025/09/30"},
      {sched, 1, 3, ""},           {sched, 1, 4, "●"},          {sched, 1, 13, " 3"},
      {sched, 2, 1, "XXXX/05/01"}, {sched, 2, 2, "XXXX/05/05"}, {sched, 2, 10, "●"},
      {sched, 2, 13, " 1"},        {sched, 3, 1, ""},
  };
  // On a mismatch, the row and column are printed beside the texts.
  for (const auto& c : cases) EXPECT_EQ(Cell(c.grid, c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;

  // Year bars of the shown year come from the schedule just read.
  EXPECT_EQ(w.data().Schedule[0].DayStates[MonthStartOffset(2025, 4)], 2);  // Tuesday, April 1

  // The table grid shows the table chosen in number_list; index 0 picks the first.
  w.ShowPage(Page::Table);
  w.table_page()->number_list()->setCurrentIndex(0);
  QTableView* table = w.table_page()->grid();
  ASSERT_EQ(table->model()->rowCount(), 3);
  const char* table_rows[2][5] = {{"  1", "時刻", "07:30:00", "1", "開店"}, {"  2", "時刻", "18:00:00", "2", "閉店"}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 5; ++c) EXPECT_EQ(Cell(table, r + 1, c), QString::fromUtf8(table_rows[r][c])) << r << c;
  }

  w.ShowPage(Page::Pattern);
  w.pattern_page()->number_list()->setCurrentIndex(0);
  QTableView* pattern = w.pattern_page()->grid();
  ASSERT_EQ(pattern->model()->rowCount(), 3);
  const char* pattern_rows[2][5] = {{"  1", "--:05:30", "接点出力", "O_X_ P___ ____ ____", "照明"},
                                    {"  2", "--:99:59", "シリアル1送出", "\"P1\",0x0D", ""}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 5; ++c) EXPECT_EQ(Cell(pattern, r + 1, c), QString::fromUtf8(pattern_rows[r][c])) << r << c;
  }
  // Opening leaves every table pending a send.
  for (const auto& t : w.data().Tables) EXPECT_TRUE(t.SendPending);

  // The picture is taken only when the environment variable names a path.
  if (const char* path = std::getenv("VARNEL_SCREENSHOT")) {
    w.resize(1000, 600);
    w.ShowPage(Page::Schedule);
    QApplication::processEvents();
    QScreen* screen = w.screen();
    // Only the xcb platform has a real screen to grab from; otherwise the widget paints itself
    // into the pixmap.
    const bool real_screen = screen && QGuiApplication::platformName() == "xcb";
    const QPixmap shot = real_screen ? screen->grabWindow(w.winId()) : w.grab();
    EXPECT_TRUE(shot.save(QString::fromUtf8(path)));
  }
}

TEST_F(WindowTest, SaveAsWritesTheFileAndClearsTheFileMark) {
  MainWindow& w = Start();
  dialogs.answers = {std::string(VARNEL_TEST_DATA_DIR "/ui_window_sample.dat")};
  ChooseFromMenu(w, Qt::Key_F, Qt::Key_O);  // 開く
  // The first entry made to end a month later.
  ASSERT_NO_FATAL_FAILURE(TypeIntoCell(w.schedule_page()->grid(), 1, kSchColEnd, "20251031"));
  // The edit adds F to the marks.
  ASSERT_EQ(w.windowTitle(), QString::fromUtf8("Varnel Utility  <ui_window_sample.dat> - 変更有:F:R"));

  const std::string copy = (dir / "copy.dat").string();
  dialogs.answers = {copy};
  ChooseFromMenu(w, Qt::Key_F, Qt::Key_A);  // 名前を付けて保存
  // Save As takes the new name and drops F, while R remains.
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Varnel Utility  <copy.dat> - 変更有:R"));
  EXPECT_FALSE(w.action("SaveAction")->isEnabled());
  // The second dialog starts in the open file's folder, not in the home folder.
  EXPECT_EQ(dialogs.requests.back().start_dir, std::string(VARNEL_TEST_DATA_DIR));
  auto saved = std::make_unique<DeviceData>();
  // The saved file is read back to confirm the edited end date, October 31, was written.
  ASSERT_TRUE(ReadDataFile(copy, *saved));
  EXPECT_EQ(saved->Schedule[0].EndMonth, 10);
  EXPECT_EQ(saved->Schedule[0].EndDay, 31);
}


// Normalized so it compares equal to the path the window reports for the file.
const std::string kSample =
    std::filesystem::path(VARNEL_TEST_DATA_DIR "/ui_window_sample.dat").lexically_normal().string();
const QString kSampleTitle = QString::fromUtf8("Varnel Utility  <ui_window_sample.dat> - 変更有:R");

// The file of the command line opens as the window starts, as Open does.
TEST_F(WindowTest, FileOfTheCommandLineOpensAtStart) {
  // start_file acts as the file given on the command line.
  start_file = kSample;
  MainWindow& w = Start();
  EXPECT_EQ(w.windowTitle(), kSampleTitle);
  // The file opens without any prompt or dialog.
  EXPECT_TRUE(prompter.shown.empty());
  EXPECT_TRUE(dialogs.requests.empty());
  EXPECT_EQ(w.recent_files().paths(), std::vector<std::string>{kSample});
  EXPECT_EQ(w.schedule_page()->grid()->model()->rowCount(), 3);
}

TEST_F(WindowTest, MissingFileOfTheCommandLineIsToldAndNothingOpens) {
  start_file = (dir / "gone.dat").string();
  MainWindow& w = Start();
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Varnel Utility  < 無題 >"));
  // The error uses the same wording as the no-such-file case of the message tests.
  EXPECT_EQ(prompter.Errors(), std::vector<std::string>{"ファイル「" + start_file + "」: ファイルがありません"});
  EXPECT_TRUE(w.recent_files().paths().empty());
}

// Another program writes the open file (another data set, in place); the
// window's save asks before replacing it: No leaves that program's file and
// the window's unsaved changes, Yes saves.
TEST_F(WindowTest, SavingOverAFileAnotherProgramWroteAsksFirst) {
  const std::string path = (dir / "shared.dat").string();
  // The test works on a copy so the shared sample stays unchanged.
  std::filesystem::copy_file(kSample, path);
  start_file = path;
  MainWindow& w = Start();
  ASSERT_EQ(w.data().Schedule[0].Kind, kSchDated);
  const std::string theirs = varnel::test::ReadBytes(VARNEL_TEST_DATA_DIR "/sample.dat");
  // The other program's write happens after the window opened the file and before the edit.
  varnel::test::WriteBytes(path, theirs);
  ASSERT_NO_FATAL_FAILURE(TypeIntoCell(w.schedule_page()->grid(), 1, kSchColEnd, "20251031"));
  const QString title = w.windowTitle();
  ASSERT_TRUE(title.endsWith(":F:R")) << title.toStdString();

  ChooseFromMenu(w, Qt::Key_F, Qt::Key_S);
  // With no answer queued, the save only asks; the file keeps the other program's bytes.
  ASSERT_EQ(prompter.Asked(), std::vector<std::string>{"確認:" + AskSaveOverChangedText(path)});
  EXPECT_EQ(varnel::test::ReadBytes(path), theirs);
  // The changes stay unsaved, and the title keeps its F.
  EXPECT_TRUE(w.state().FileModified);
  EXPECT_EQ(w.windowTitle(), title);

  // Answering Yes to the same question lets the save go on.
  prompter.answers = {Answer::Yes};
  ChooseFromMenu(w, Qt::Key_F, Qt::Key_S);
  EXPECT_EQ(prompter.Asked().size(), 2u);
  EXPECT_FALSE(w.state().FileModified);
  auto read = std::make_unique<DeviceData>();
  ASSERT_TRUE(ReadDataFile(path, *read));
  // The file now holds the window's data, whose first entry is dated, not the other program's.
  EXPECT_EQ(read->Schedule[0].Kind, kSchDated);
}

class DropTest : public WindowTest {
 protected:
  // A drag of these files from a file manager, let go over the schedule grid.
  bool Drop(const QStringList& paths) {
    QWidget* target = window->schedule_page()->grid()->viewport();
    // The point is mapped into window coordinates because the events are delivered to the window.
    const QPointF at = target->mapTo(window.get(), target->rect().center());
    auto mime = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    mime->setUrls(urls);
    // Delivered to the window as the platform delivers a drag.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    // Sent to the QWindow rather than the widget, so Qt finds the widget under the point as it
    // does for a real drag.
    QApplication::sendEvent(window->windowHandle(), &enter);
    // A refused enter means the drop itself would never be delivered.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->windowHandle(), &drop);
    // Lets work queued by the drop run before the result is checked.
    QApplication::processEvents();
    return drop.isAccepted();
  }
};

TEST_F(DropTest, ADroppedDataFileOpensThroughTheSaveQuestion) {
  MainWindow& w = Start();
  // The edit marks the data changed, so the drop must ask about saving before it opens anything.
  ASSERT_NO_FATAL_FAILURE(TypeIntoCell(w.schedule_page()->grid(), 1, kSchColStart, "20250401"));
  ASSERT_TRUE(w.windowTitle().endsWith(":F:R")) << w.windowTitle().toStdString();
  // No discards the edit, and the dropped file opens.
  prompter.answers = {Answer::No};
  ASSERT_TRUE(Drop({QString::fromStdString(kSample)}));
  EXPECT_EQ(prompter.Asked(), std::vector<std::string>{"確認:データが変更されています。保存しますか？"});
  EXPECT_EQ(w.windowTitle(), kSampleTitle);
  EXPECT_EQ(w.recent_files().paths().front(), kSample);
}

TEST_F(DropTest, OtherDropsAreRefused) {
  const std::string cfg = (dir / "a.cfg").string();
  std::ofstream(cfg) << "03000003000000\n";
  const struct Case {
    const char* name;
    QStringList paths;
  } cases[] = {
      {"a settings file", {QString::fromStdString(cfg)}},
      {"two data files", {QString::fromStdString(kSample), QString::fromStdString(kSample)}},
  };
  MainWindow& w = Start();
  for (const Case& c : cases) {
    EXPECT_FALSE(Drop(c.paths)) << c.name;
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Varnel Utility  < 無題 >")) << c.name;
  }
  // A refused drop shows no prompt at all.
  EXPECT_TRUE(prompter.shown.empty());
}

// "最近使ったファイル": newest first, opened from the menu, kept in the
// settings, and a file that has gone leaves the list.
TEST_F(WindowTest, RecentFilesOpenFromTheFileMenuAndSurviveARestart) {
  // The & in the name tests how the menu shows it.
  const std::string copy = (dir / "copy & more.dat").string();
  std::filesystem::copy_file(kSample, copy);
  MainWindow& w = Start();
  QMenu* recent = w.recent_menu();
  // With no recent files, the submenu is disabled.
  EXPECT_FALSE(recent->isEnabled());
  dialogs.answers = {kSample, copy};
  ChooseFromMenu(w, Qt::Key_F, Qt::Key_O);  // 開く
  ChooseFromMenu(w, Qt::Key_F, Qt::Key_O);
  ASSERT_EQ(recent->actions().size(), 2);
  // Newest first. The path under the home folder shows as ~, and the & is doubled so the menu
  // shows it as a literal & and not as a shortcut.
  EXPECT_EQ(recent->actions()[0]->text(), QString::fromUtf8("&1 ~/copy && more.dat"));
  EXPECT_EQ(recent->actions()[1]->text(), QString::fromStdString("&2 " + kSample));

  // F, R, 2 picks the second item, kSample, which then moves to the top.
  ChooseFromMenu(w, Qt::Key_F, Qt::Key_R, Qt::Key_2);  // 最近使ったファイル > 2
  EXPECT_EQ(w.windowTitle(), kSampleTitle);
  EXPECT_EQ(w.recent_files().paths(), (std::vector<std::string>{kSample, copy}));

  // Closing writes the list to the settings, newest as Item1.
  ASSERT_TRUE(Close());
  EXPECT_EQ(ini.ReadString("RecentFiles", "Item1", ""), kSample);
  EXPECT_EQ(ini.ReadString("RecentFiles", "Item2", ""), copy);

  std::filesystem::remove(copy);
  window.reset();
  MainWindow& again = Start();
  // The restarted window still lists the removed file until someone opens it.
  ASSERT_EQ(again.recent_menu()->actions().size(), 2);
  ChooseFromMenu(again, Qt::Key_F, Qt::Key_R, Qt::Key_2);
  // Opening the removed file reports it and drops it from the list and the menu.
  EXPECT_EQ(prompter.Errors(), std::vector<std::string>{"ファイル「" + copy + "」: ファイルがありません"});
  EXPECT_EQ(again.recent_files().paths(), std::vector<std::string>{kSample});
  EXPECT_EQ(again.recent_menu()->actions().size(), 1);
}

}  // namespace
}  // namespace varnel::ui::testing
