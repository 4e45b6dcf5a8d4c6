// The three tools opened from the Tools menu on a loaded programme: their
// lists, status texts, clipboard copies and settings, each compared with its
// command-line twin on the same file.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "core/common/calendar_rules.h"
#include "core/session/hdr_page.h"
#include "tests/support/processes.h"
#include "tests/ui/window_fixture.h"
#include "ui/adapters/area_list.h"
#include "ui/pages/pattern_page.h"
#include "ui/pages/table_page.h"
#include "ui/qt_text.h"
#include "ui/pages/schedule_page.h"
#include "ui/pages/setup_page.h"
#include "ui/qt_prompter.h"
#include "ui/tools/never_run_dialog.h"
#include "ui/tools/overlap_dialog.h"
#include "ui/tools/sun_list_window.h"
#include "ui/tools/tool_actions.h"
#include "ui/tools/view_tools.h"
#include "ui/tools/year_calendar_dialog.h"
#include "ui/tools/year_check_dialog.h"

namespace varnel::ui::testing {
namespace {

// Every test in this file loads this programme file, and each command-line comparison runs against
// it as well.
const std::string kTools = VARNEL_TEST_DATA_DIR "/tools.dat";

// The command's lines; the last one is the status text. The command answers
// a question: 0 when it found nothing, 1 when it found something.
std::vector<std::string> CliLines(const std::vector<std::string>& args) {
  // Exit codes 0 and 1 are both answers; any other code fails the calling test but still returns
  // the lines.
  const test::RunResult r = test::RunVarnel(args);
  EXPECT_TRUE(r.exit_code == 0 || r.exit_code == 1) << r.exit_code << " " << r.err;
  std::vector<std::string> lines;
  size_t start = 0;
  // The output is split on '\n', and text after the last newline is dropped. For example, "a\nb\n"
  // gives {"a","b"}, but "a\nb" gives only {"a"}, so the command's output must end with a newline
  // to keep its status line.
  for (size_t nl; (nl = r.out.find('\n', start)) != std::string::npos; start = nl + 1) {
    lines.push_back(r.out.substr(start, nl - start));
  }
  return lines;
}

class ToolsTest : public WindowTest {
 protected:
  // The dialog stub is primed with kTools before Open is triggered, so the open request is
  // answered with that file. No error may be reported while it loads.
  MainWindow& StartWithFile() {
    MainWindow& w = Start();
    dialogs.answers = {kTools};
    w.action("OpenAction")->trigger();
    EXPECT_TRUE(prompter.Errors().empty());
    w.ShowHdrInfo();  // the general settings page shows 東京
    return w;
  }

  // Triggers a tool's action; while its modal dialog runs, `inside` acts on
  // it, then the dialog closes.
  void RunModal(MainWindow& w, const char* action, QDialog* dialog, const std::function<void()>& inside) {
    // The zero-delay timer can only fire inside an event loop, which the dialog's modal exec
    // provides while trigger blocks. If no dialog ever runs, ran stays false. Using the dialog as
    // the timer's context drops the call if the dialog is destroyed.
    bool ran = false;
    QTimer::singleShot(0, dialog, [&] {
      ran = true;
      EXPECT_TRUE(dialog->isVisible());
      inside();
      dialog->reject();
    });
    // Refreshes the actions' enabled state first, because triggering a disabled QAction does
    // nothing and would leave ran false.
    w.UpdateActions();
    w.action(action)->trigger();
    EXPECT_TRUE(ran) << action << " showed no dialog";
  }
};

TEST_F(ToolsTest, EachToolOnItsPage) {
  MainWindow& w = Start();
  EXPECT_FALSE(w.action("ChkDuplAction")->isEnabled());  // no schedule entry yet
  dialogs.answers = {kTools};
  w.action("OpenAction")->trigger();
  struct Case {
    Page page;
    bool dupl, noex;
  };
  // Overlap checking is visible only on the schedule page, the never-run search only on the table
  // page, and the sun list on every page.
  for (const Case& c : {Case{Page::Schedule, true, false}, Case{Page::Table, false, true},
                        Case{Page::Pattern, false, false}, Case{Page::Setup, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.page));
    w.ShowPage(c.page);
    w.UpdateActions();
    EXPECT_EQ(w.action("ChkDuplAction")->isVisible(), c.dupl);
    EXPECT_EQ(w.action("ChkNoExAction")->isVisible(), c.noex);
    EXPECT_TRUE(w.action("ViewSunListAction")->isVisible());
  }
  w.ShowPage(Page::Schedule);
  w.UpdateActions();
  EXPECT_TRUE(w.action("ChkDuplAction")->isEnabled());
  w.ShowPage(Page::Table);
  // With no table selected, the never-run search is disabled. Selecting index 0 enables it again.
  w.table_page()->number_list()->setCurrentIndex(-1);
  w.UpdateActions();
  EXPECT_FALSE(w.action("ChkNoExAction")->isEnabled());
  w.table_page()->number_list()->setCurrentIndex(0);
  w.UpdateActions();
  EXPECT_TRUE(w.action("ChkNoExAction")->isEnabled());
}

TEST_F(ToolsTest, OverlapCheckListsTheCommandsLinesAndKeepsTheShownYear) {
  MainWindow& w = StartWithFile();
  OverlapDialog* d = w.tool_actions()->overlap_dialog();
  // The command is given the range 2025 to 2026, which the dialog ends on after the year moves
  // below.
  const auto cli = CliLines({"overlaps", kTools, "2025", "2026"});
  ASSERT_FALSE(cli.empty());
  RunModal(w, "ChkDuplAction", d, [&] {
    ASSERT_EQ(d->first_year_list()->count(), 12);
    ASSERT_EQ(d->last_year_list()->count(), 22);
    EXPECT_EQ(d->first_year_list()->currentText(), "2025");
    EXPECT_EQ(d->last_year_list()->currentText(), "2025");
    EXPECT_TRUE(d->every_year_check()->isChecked());  // nothing stored yet
    EXPECT_FALSE(d->result()->copy_action()->isEnabled());

    // A first year after the last moves the last; a last before the first moves the first.
    d->first_year_list()->setCurrentIndex(5);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice. The
    // signal is emitted by hand so the dialog's handler for the choice runs.
    emit d->first_year_list()->activated(5);
    // Going by these expectations, index 5 on the first list is 2028, so the last year is pulled
    // up to it. Likewise, index 3 on the last list is 2026, so the first year is pulled down to
    // it.
    EXPECT_EQ(d->last_year_list()->currentText(), "2028");
    d->last_year_list()->setCurrentIndex(3);
    emit d->last_year_list()->activated(3);
    EXPECT_EQ(d->first_year_list()->currentText(), "2026");
    d->first_year_list()->setCurrentIndex(2);

    d->check_button()->click();
    // The dialog's list must equal the command's lines without the final one, and its status must
    // equal that final line.
    EXPECT_EQ(d->result()->Lines(), std::vector<std::string>(cli.begin(), cli.end() - 1));
    EXPECT_EQ(S(d->result()->StatusText()), cli.back());
    EXPECT_EQ(d->result()->StatusText(), QString::fromUtf8("7箇所の重複があります"));
    ASSERT_TRUE(d->result()->copy_action()->isEnabled());
    // The copied text must be exactly what ToolResultText makes of the listed lines.
    d->result()->copy_action()->trigger();
    EXPECT_EQ(S(QApplication::clipboard()->text()), ToolResultText(d->result()->Lines()));

    // With the every-year box cleared, the same range finds nothing. The list empties, the copy
    // action is disabled, and the status matches the command run with --no-every-year.
    d->every_year_check()->setChecked(false);
    d->check_button()->click();
    EXPECT_EQ(d->result()->Lines(), std::vector<std::string>{});
    EXPECT_EQ(S(d->result()->StatusText()), CliLines({"overlaps", kTools, "2025", "2026", "--no-every-year"}).back());
    EXPECT_FALSE(d->result()->copy_action()->isEnabled());
  });
  // Closing the dialog stores the cleared check box as "0" along with the dialog's position, and
  // the next opening reads the box back from these settings.
  EXPECT_EQ(ini.ReadString("Option", "IncludeXXXX", "?"), "0");
  EXPECT_NE(ini.ReadString("General", "ChkDuplDlgLeft", ""), "");
  // The schedule's day states are 2025's again: entry 2 runs on January 1, 2025 only.
  EXPECT_EQ(w.data().Schedule[1].DayStates[0], 2);

  // The next opening takes the check box from the settings.
  RunModal(w, "ChkDuplAction", d, [&] { EXPECT_FALSE(d->every_year_check()->isChecked()); });
}

TEST_F(ToolsTest, NeverRunSearchListsTheCommandsLines) {
  MainWindow& w = StartWithFile();
  w.ShowPage(Page::Table);
  w.table_page()->number_list()->setCurrentIndex(0);
  NeverRunDialog* d = w.tool_actions()->never_run_dialog();
  // The command's output has four result lines and one status line, and the list length checked
  // after the refused date relies on that count.
  const auto cli = CliLines({"never-run", kTools, "1", "13", "2025/01/01"});
  ASSERT_EQ(cli.size(), 5u);
  RunModal(w, "ChkNoExAction", d, [&] {
    EXPECT_EQ(d->date_edit()->text(), "2025/06/15");  // today
    // The area list starts on the area chosen on the general settings page, which is 13 in this
    // file.
    EXPECT_EQ(d->area_list()->currentIndex(), w.setup_page()->selections().index[kArea]);
    EXPECT_EQ(d->area_list()->currentIndex(), 13);
    // The tool's table is the one selected on the table page, index 0 here.
    EXPECT_EQ(d->table(), 0);
    d->date_edit()->setText("2025/01/01");
    d->check_button()->click();
    EXPECT_EQ(d->result()->Lines(), std::vector<std::string>(cli.begin(), cli.end() - 1));
    EXPECT_EQ(S(d->result()->StatusText()), cli.back());
    d->result()->copy_action()->trigger();
    EXPECT_EQ(S(QApplication::clipboard()->text()), ToolResultText(d->result()->Lines()));

    // An impossible date: an error, and the list keeps its lines.
    d->date_edit()->setText("2025/02/30");
    d->check_button()->click();
    EXPECT_EQ(prompter.Errors(), std::vector<std::string>{"不正な日付です"});
    // Four is cli.size() minus its status line: the lines of the earlier search survive the
    // refused date.
    EXPECT_EQ(d->result()->Lines().size(), 4u);

    // With no area chosen, the search cannot run, so its button is disabled until an area is
    // picked.
    d->area_list()->setCurrentIndex(-1);
    EXPECT_FALSE(d->check_button()->isEnabled());
    d->area_list()->setCurrentIndex(0);
    EXPECT_TRUE(d->check_button()->isEnabled());
  });
  EXPECT_NE(ini.ReadString("General", "ChkNoExPtnDlgLeft", ""), "");
  // The area chosen stays; the date is today's again.
  RunModal(w, "ChkNoExAction", d, [&] {
    EXPECT_EQ(d->area_list()->currentIndex(), 0);
    EXPECT_EQ(d->date_edit()->text(), "2025/06/15");
  });
}

TEST_F(ToolsTest, SunListTogglesAndExportsWhatTheCommandWrites) {
  MainWindow& w = StartWithFile();
  w.ShowPage(Page::Pattern);
  w.UpdateActions();
  QAction* view = w.action("ViewSunListAction");
  SunListWindow* list = w.tool_actions()->sun_list();
  // The view action is checkable: each trigger toggles the sun list window and its check mark
  // together.
  view->trigger();
  ASSERT_TRUE(list->isVisible());
  EXPECT_TRUE(view->isChecked());
  EXPECT_EQ(list->area_list()->currentIndex(), 13);
  ASSERT_EQ(list->year_list()->count(), 12);
  EXPECT_EQ(list->year_list()->itemText(0), "2023");
  EXPECT_EQ(list->year_list()->currentText(), "2025");
  // One row per day: 365 for 2025.
  ASSERT_EQ(list->model()->rowCount(), 365);
  const QModelIndex jan1 = list->model()->index(0, kSunColDate);
  // January 1 shows its date with the weekday, a red foreground and the holiday name. January 2
  // has no foreground role at all, so it is drawn in the default colour.
  EXPECT_EQ(jan1.data().toString(), QString::fromUtf8("01/01(水)"));
  EXPECT_EQ(jan1.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
  EXPECT_EQ(list->model()->index(0, kSunColHoliday).data().toString(), QString::fromUtf8("元日"));
  EXPECT_FALSE(list->model()->index(1, kSunColDate).data(Qt::ForegroundRole).isValid());

  // Index 1 of the year list is 2024, a leap year, so the table has 366 rows.
  list->year_list()->setCurrentIndex(1);
  emit list->year_list()->activated(1);
  EXPECT_EQ(list->model()->rowCount(), 366);  // 2024
  list->today_action()->trigger();
  EXPECT_EQ(list->year_list()->currentText(), "2025");
  // Rows are zero-based: June 15, 2025 is day 166 (31+28+31+30+31+15), so the today action must
  // select row 165.
  EXPECT_EQ(list->grid()->currentIndex().row(), DayOfYear(2025, 6, 15) - 1);

  // The export writes to the dialog's answer, and the file must be byte-identical to the command's
  // CSV for area 13 and 2025.
  dialogs.answers = {(dir / "list.csv").string()};
  list->export_action()->trigger();
  EXPECT_EQ(dialogs.requests.back().title, "日出・日没リストのエクスポート");
  EXPECT_EQ(dialogs.requests.back().pattern, "*.csv");
  const test::RunResult cli = test::RunVarnel({"sun", "13", "2025", "-o", (dir / "cli.csv").string()});
  ASSERT_EQ(cli.exit_code, 0) << cli.err;
  EXPECT_EQ(test::ReadFile(dir / "list.csv"), test::ReadFile(dir / "cli.csv"));

  // A file that cannot be written: an error, nothing else.
  dialogs.answers = {(dir / "no-such-folder" / "x.csv").string()};
  list->export_action()->trigger();
  EXPECT_EQ(prompter.Errors().size(), 1u);

  // Hiding the list through the action clears the check mark and stores the window width.
  view->trigger();
  EXPECT_FALSE(list->isVisible());
  EXPECT_FALSE(view->isChecked());
  EXPECT_NE(ini.ReadString("General", "SunListFormWidth", ""), "");
  view->trigger();
  // Showing it again keeps the same twelve years in the list.
  EXPECT_EQ(list->year_list()->count(), 12);
  // Closing the main window also hides the sun list.
  EXPECT_TRUE(Close());
  EXPECT_FALSE(list->isVisible());
}

TEST_F(ToolsTest, SunListWithoutAreaOffersNothing) {
  MainWindow& w = Start();
  // Built directly with the fixture's settings, clock, prompter and dialog stub, and with no
  // programme loaded, so no area is chosen. The today and export actions stay disabled, and the
  // table stays empty until an area is activated.
  SunListWindow list(AreaNames(), ini, clock, prompter, dialogs, dir.string(), &w);
  list.show();
  QApplication::processEvents();
  EXPECT_FALSE(list.today_action()->isEnabled());
  EXPECT_FALSE(list.export_action()->isEnabled());
  EXPECT_EQ(list.model()->rowCount(), 0);
  list.area_list()->setCurrentIndex(0);
  emit list.area_list()->activated(0);
  EXPECT_TRUE(list.export_action()->isEnabled());
  EXPECT_EQ(list.model()->rowCount(), 365);
}

TEST_F(ToolsTest, SunListDrawsTheDayAndNightBar) {
  MainWindow& w = StartWithFile();
  SunListWindow* list = w.tool_actions()->sun_list();
  w.action("ViewSunListAction")->trigger();
  QApplication::processEvents();
  QTableView* grid = list->grid();
  // Row 1 is January 2, and the bar's column is drawn one pixel per four minutes, starting one
  // pixel inside the cell.
  const QRect cell = grid->visualRect(list->model()->index(1, kSunColBar));  // January 2: 06:51 to 16:39
  // Grabbing the viewport renders it into an image, so exact colours can be read back from the
  // drawing.
  const QImage image = grid->viewport()->grab().toImage();
  const int left = cell.left() + 1;
  const int mid = cell.top() + cell.height() / 2;
  // For example, 3:30 is 210 minutes, which is 52 pixels right of the start (integer division);
  // 11:30 is 690 minutes, which is 172 pixels.
  auto at = [&](int minutes, int y) { return image.pixelColor(left + minutes / 4, y); };
  EXPECT_EQ(at(3 * 60 + 30, mid), QColor(0, 0, 128)) << "night";
  EXPECT_EQ(at(11 * 60 + 30, mid), QColor(Qt::yellow)) << "day";
  // The hour ticks sit at the cell's top edge: 6:00 is 360 minutes, which is 90 pixels, and 3:00
  // is 180 minutes, which is 45 pixels, each in its own colour.
  EXPECT_EQ(at(6 * 60, cell.top() + 1), QColor(Qt::red)) << "6 o'clock tick";
  EXPECT_EQ(at(3 * 60, cell.top() + 1), QColor(Qt::blue)) << "3 o'clock tick";
}


// A year list moved by keys, as the operator moves it.
void StepYear(QComboBox* list, int steps) {
  // Key presses go through the combo box's own input handling, one Down or Up per step, rather
  // than through setCurrentIndex. Zero steps press nothing.
  list->setFocus();
  for (int i = 0; i < std::abs(steps); ++i) QTest::keyClick(list, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
}

// The tools open on the year the schedule page shows; a year chosen in a
// tool is kept for its later openings during the run.
TEST_F(ToolsTest, ToolsOpenOnTheScheduleYearAndKeepAYearChosenInThem) {
  MainWindow& w = StartWithFile();
  QComboBox* schedule_year = w.schedule_page()->year_list();
  // Two steps down bring the schedule page to 2027, the year each tool opens on below.
  StepYear(schedule_year, 2);
  ASSERT_EQ(w.state().CurYear, 2027);

  SunListWindow* sun = w.tool_actions()->sun_list();
  w.action("ViewSunListAction")->trigger();
  EXPECT_EQ(sun->year_list()->currentText(), "2027");
  // The sun list is moved to 2028 and then hidden. It must show 2028 again later, whatever the
  // schedule page shows.
  StepYear(sun->year_list(), 1);
  EXPECT_EQ(sun->year(), 2028);
  w.action("ViewSunListAction")->trigger();

  OverlapDialog* overlap = w.tool_actions()->overlap_dialog();
  RunModal(w, "ChkDuplAction", overlap, [&] {
    EXPECT_EQ(overlap->first_year_list()->currentText(), "2027");
    // Three steps from 2027 leave the last year at 2030, and the overlap tool keeps that value for
    // its next opening.
    StepYear(overlap->last_year_list(), 3);
  });
  ViewTools* views = w.view_tools();
  RunModal(w, "YearCalendarAction", views->calendar(), [&] {
    EXPECT_EQ(views->calendar()->year_list()->currentText(), "2027");
    // The calendar moves back to 2026. The year check is left alone, so on its next opening it
    // follows the schedule page to 2024.
    StepYear(views->calendar()->year_list(), -1);
  });
  RunModal(w, "YearCheckAction", views->check(), [&] {
    EXPECT_EQ(views->check()->year_list()->currentText(), "2027");
  });

  // The schedule page moves on; what was chosen in a tool stays.
  StepYear(schedule_year, -3);
  ASSERT_EQ(w.state().CurYear, 2024);
  w.action("ViewSunListAction")->trigger();
  EXPECT_EQ(sun->year_list()->currentText(), "2028");
  w.action("ViewSunListAction")->trigger();
  RunModal(w, "ChkDuplAction", overlap, [&] {
    EXPECT_EQ(overlap->first_year_list()->currentText(), "2027");
    EXPECT_EQ(overlap->last_year_list()->currentText(), "2030");
  });
  RunModal(w, "YearCalendarAction", views->calendar(),
           [&] { EXPECT_EQ(views->calendar()->year_list()->currentText(), "2026"); });
  RunModal(w, "YearCheckAction", views->check(),
           [&] { EXPECT_EQ(views->check()->year_list()->currentText(), "2024"); });
}

// The sun list is a tool window of the main window (kept above it), and its
// last column, 備考, shows whole beside the scroll bar.
TEST_F(ToolsTest, SunListStaysAboveTheWindowAndShowsEveryColumn) {
  MainWindow& w = StartWithFile();
  SunListWindow* sun = w.tool_actions()->sun_list();
  w.action("ViewSunListAction")->trigger();
  // Waits until the window is exposed, so its native window handle exists before the window type
  // and transient parent are checked.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(sun));
  EXPECT_EQ(sun->windowType(), Qt::Tool);
  ASSERT_NE(sun->windowHandle(), nullptr);
  EXPECT_EQ(sun->windowHandle()->transientParent(), w.windowHandle());
  QTableView* grid = sun->grid();
  const int last = kSunListColumns - 1;
  // The last column's right edge must fit inside the viewport, and a horizontal scroll range of
  // zero means no column is cut off behind scrolling.
  EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width());
  EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
}

// "指定した時刻に合わせる" is the clock dialog's whole title.
TEST(InputBox, IsWideEnoughForItsTitle) {
  QWidget owner;
  QtPrompter prompter(&owner);
  int width = 0;
  // Runs inside the input box's modal loop: it records the active modal widget's width and then
  // rejects the box, which makes InputBox return nullopt.
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    width = box->width();
    static_cast<QDialog*>(box)->reject();
  });
  EXPECT_EQ(prompter.InputBox("指定した時刻に合わせる", "時刻を入力してください(hh:mm:ss)", ""), std::nullopt);
  // The box must be at least as wide as TitleWidth reports for the title.
  EXPECT_GE(width, TitleWidth(QString::fromUtf8("指定した時刻に合わせる")));
}

}  // namespace
}  // namespace varnel::ui::testing
