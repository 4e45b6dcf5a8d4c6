// Opening a data file: the title marks and the three grids.
// VARNEL_SCREENSHOT=path saves a picture of the window with the file open.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTableView>
#include <cstdlib>

#include "tests/ui/window_fixture.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/table_page.h"
#include "ui/pages/table_page.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/schedule_page.h"

namespace varnel::ui::testing {
namespace {

QString Cell(QTableView* grid, int grid_row, int col) {
  return grid->model()->index(grid_row - 1, col).data().toString();
}

TEST_F(WindowTest, OpeningADataFileFillsTheGridsAndMarksItUnsent) {
  MainWindow& w = Start();
  const std::string sample = VARNEL_TEST_DATA_DIR "/ui_window_sample.dat";
  dialogs.answers = {sample};
  w.action("OpenAction")->trigger();
  EXPECT_TRUE(prompter.Errors().empty()) << (prompter.Errors().empty() ? "" : prompter.Errors()[0]);
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Varnel Utility  <ui_window_sample.dat> - 変更有:R"));
  ASSERT_EQ(dialogs.requests.size(), 1u);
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
  for (const auto& c : cases) EXPECT_EQ(Cell(c.grid, c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;

  // Year bars of the shown year come from the schedule just read.
  EXPECT_EQ(w.data().Schedule[0].DayStates[MonthStartOffset(2025, 4)], 2);  // Tuesday, April 1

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
  const char* pattern_rows[2][5] = {{"  1", "--:05:30", "接点出力", "O_X_P___________", "照明"},
                                    {"  2", "--:99:59", "シリアル1送出", "\"P1\",0x0D", ""}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 5; ++c) EXPECT_EQ(Cell(pattern, r + 1, c), QString::fromUtf8(pattern_rows[r][c])) << r << c;
  }
  for (const auto& t : w.data().Tables) EXPECT_TRUE(t.SendPending);

  if (const char* path = std::getenv("VARNEL_SCREENSHOT")) {
    w.resize(1000, 600);
    w.ShowPage(Page::Schedule);
    QApplication::processEvents();
    QScreen* screen = w.screen();
    const bool real_screen = screen && QGuiApplication::platformName() == "xcb";
    const QPixmap shot = real_screen ? screen->grabWindow(w.winId()) : w.grab();
    EXPECT_TRUE(shot.save(QString::fromUtf8(path)));
  }
}

TEST_F(WindowTest, SaveAsWritesTheFileAndClearsTheFileMark) {
  MainWindow& w = Start();
  dialogs.answers = {std::string(VARNEL_TEST_DATA_DIR "/ui_window_sample.dat")};
  w.action("OpenAction")->trigger();
  const std::string copy = (dir / "copy.dat").string();
  w.state().FileModified = true;
  dialogs.answers = {copy};
  w.action("SaveAsAction")->trigger();
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Varnel Utility  <copy.dat> - 変更有:R"));
  EXPECT_FALSE(w.action("SaveAction")->isEnabled());
  EXPECT_EQ(dialogs.requests.back().start_dir, std::string(VARNEL_TEST_DATA_DIR));
}

}  // namespace
}  // namespace varnel::ui::testing
