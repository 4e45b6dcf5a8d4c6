// The three tools that show what the device will do, opened from the Tools
// menu on the demo programme: the run sheet against `varnel day`, the year
// calendar's day colours against the run sheet's table, its tool tips, its
// double-click and its PDF page, and the year check against `varnel check`.

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <functional>

#include "core/common/calendar_rules.h"
#include "core/io/text_codec.h"
#include "core/tools/run_sheet.h"
#include "tests/support/processes.h"
#include "tests/ui/window_fixture.h"
#include "ui/pages/schedule_page.h"
#include "ui/pages/setup_page.h"
#include "ui/tools/run_sheet_dialog.h"
#include "ui/tools/view_tools.h"
#include "ui/tools/year_calendar_dialog.h"
#include "ui/tools/year_check_dialog.h"

namespace varnel::ui::testing {
namespace {

const std::string kDemo = VARNEL_SOURCE_DIR "/sim/demo/demo.dat";

class ViewToolsTest : public WindowTest {
 protected:
  MainWindow& StartWithDemo() {
    // The fixture clock is set before Start, so tools that open on today show 2026/10/20.
    clock.Set(EncodeDate(2026, 10, 20) + EncodeTime(9, 0, 0));
    MainWindow& w = Start();
    dialogs.answers = {kDemo};
    w.action("OpenAction")->trigger();
    EXPECT_TRUE(prompter.Errors().empty());
    // Clears the open request, so a test that counts requests sees only its own, such as the
    // single CSV export.
    dialogs.requests.clear();
    return w;
  }

  // Triggers the action and runs `inside` once its modal dialog shows, then closes it.
  static void WhileOpen(QAction* action, QDialog* dialog, const std::function<void()>& inside) {
    bool ran = false;
    QTimer::singleShot(0, dialog, [&] {
      inside();
      ran = true;
      dialog->accept();
    });
    action->trigger();
    EXPECT_TRUE(ran);
  }

  ViewTools& tools() { return *window->view_tools(); }
};

// QString::fromStdString reads the bytes as UTF-8, matching how the command's output is compared.
QString Text(const std::string& s) { return QString::fromStdString(s); }

TEST_F(ViewToolsTest, ToolsMenuHoldsTheThreeActions) {
  MainWindow& w = Start();
  // All three actions must be enabled with no file loaded, and each must be attached to a menu
  // titled "ツール(&T)".
  for (QAction* a : {window->actions()[Act::RunSheet], window->actions()[Act::YearCalendar], window->actions()[Act::YearCheck]}) {
    SCOPED_TRACE(a->text().toStdString());
    EXPECT_TRUE(a->isEnabled());
    bool in_tools_menu = false;
    for (QObject* o : a->associatedObjects()) {
      auto* menu = qobject_cast<QMenu*>(o);
      in_tools_menu = in_tools_menu || (menu && menu->title() == QString::fromUtf8("ツール(&T)"));
    }
    EXPECT_TRUE(in_tools_menu);
  }
  (void)w;
}

TEST_F(ViewToolsTest, RunSheetOpensOnTodayWithTheGeneralAreaAndGivesTheLinesOfVarnelDay) {
  MainWindow& w = StartWithDemo();
  w.setup_page()->list(kArea)->setCurrentIndex(27);  // 大阪, chosen on the general settings page
  // Emitted by hand, because setCurrentIndex alone does not emit activated, and the page's handler
  // must record the chosen area.
  emit w.setup_page()->list(kArea)->activated(27);
  RunSheetDialog* d = tools().run_sheet();
  WhileOpen(window->actions()[Act::RunSheet], d, [&] {
    // The run sheet opens on the fixture clock's date and on area 27, taken from the general
    // settings page.
    EXPECT_EQ(d->date_edit()->text(), "2026/10/20");
    EXPECT_EQ(d->area_list()->currentIndex(), 27);
    d->area_list()->setCurrentIndex(13);
    struct Case {
      const char* date;
      const char* area;
    };
    // A day whose 17:15 step is cut off by the sunset step, a holiday, a day
    // without a table and a winter day elsewhere.
    const Case cases[] = {{"2026/10/20", "13"}, {"2026/11/03", "13"}, {"2028/06/01", "13"}, {"2026/01/05", "0"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.date);
      d->date_edit()->setText(c.date);
      // The same area string selects the dialog's area index and is passed to the command as
      // --area.
      d->area_list()->setCurrentIndex(std::stoi(c.area));
      ASSERT_TRUE(d->ShowRunSheet());
      const auto r = varnel::test::RunVarnel({"day", kDemo, c.date, "--area", c.area});
      ASSERT_EQ(r.exit_code, 0) << r.err;
      // LinesText must equal the command's whole standard output, including its trailing newline.
      EXPECT_EQ(d->LinesText(), Text(r.out));
      EXPECT_TRUE(d->export_button()->isEnabled());
    }
  });
}

TEST_F(ViewToolsTest, RunSheetCopiesItsLinesAndExportsThemAsCp932Csv) {
  StartWithDemo();
  RunSheetDialog* d = tools().run_sheet();
  const std::string csv = (dir / "day.csv").string();
  WhileOpen(window->actions()[Act::RunSheet], d, [&] {
    ASSERT_GT(d->list()->topLevelItemCount(), 0);
    EXPECT_TRUE(d->LinesText().contains(QString::fromUtf8("実行されない")));
    // Triggers every action attached to the list, so the clipboard ends up holding the copy
    // action's result.
    for (QAction* a : d->list()->actions()) a->trigger();  // "結果をコピー(&C)"
    EXPECT_EQ(QApplication::clipboard()->text(), d->LinesText());
    dialogs.answers = {csv};
    d->export_button()->click();
  });
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].pattern, "*.csv");
  // The export's bytes must decode as CP932, and the text must equal each RunSheetCsvLines line
  // followed by CRLF. The sheet is built for 2026/10/20 and area 13, the dialog's opening values.
  const std::string bytes = varnel::test::ReadFile(csv);
  const DecodedText decoded = DecodeFileBytes(bytes);
  EXPECT_EQ(decoded.encoding, TextEncoding::kCp932);
  const std::string& text = decoded.text;
  std::string expected;
  for (const auto& line : RunSheetCsvLines(window->data(), BuildRunSheet(window->data(), EncodeDate(2026, 10, 20), 13))) {
    expected += line + "\r\n";
  }
  EXPECT_EQ(text, expected);
  // rfind with start position 0 matches only at offset 0, so this is a starts-with test on the
  // first CSV row.
  EXPECT_EQ(text.rfind("\"2026/10/20(火)\",\"時間表 1\"", 0), 0u);
}

TEST_F(ViewToolsTest, RunSheetRefusesADateThatDoesNotExistAndKeepsItsList) {
  StartWithDemo();
  RunSheetDialog* d = tools().run_sheet();
  WhileOpen(window->actions()[Act::RunSheet], d, [&] {
    const QString before = d->LinesText();
    d->date_edit()->setText("2026/02/30");
    // ShowRunSheet returns false for a date that does not exist, and the lines already shown must
    // stay unchanged.
    EXPECT_FALSE(d->ShowRunSheet());
    EXPECT_EQ(d->LinesText(), before);
  });
  // The error is read after the dialog has closed, from the prompter stub's record.
  EXPECT_EQ(prompter.Errors(), std::vector<std::string>{"不正な日付です"});
}

// The colour of the middle of a day's lower left quarter, clear of the day
// number, the holiday frame and the 前/後 mark.
QRgb CellColour(const QImage& image, const QRectF& cell) {
  // The point sits 20% of the width in from the left and 20% of the height up from the bottom. For
  // a 40x30 cell at (100, 50), the point is (108, 74). Masking with 0xFFFFFF drops the alpha
  // before comparing colours.
  const QPoint p(static_cast<int>(cell.left() + cell.width() * 0.2), static_cast<int>(cell.bottom() - cell.height() * 0.2));
  return image.pixel(p) & 0xFFFFFF;
}

TEST_F(ViewToolsTest, CalendarColoursEveryDayByTheTableOfItsRunSheet) {
  MainWindow& w = StartWithDemo();
  YearCalendarDialog* d = tools().calendar();
  // The size is set before opening, so each day cell is wide enough for the sampling point to
  // clear its marks.
  d->resize(1500, 1150);
  WhileOpen(window->actions()[Act::YearCalendar], d, [&] {
    QComboBox* schedule_years = w.schedule_page()->year_list();
    // The calendar's year list must hold the same entries, in the same order, as the schedule
    // page's.
    ASSERT_EQ(d->year_list()->count(), schedule_years->count());
    for (int i = 0; i < schedule_years->count(); ++i) EXPECT_EQ(d->year_list()->itemText(i), schedule_years->itemText(i));
    EXPECT_EQ(d->year(), 2026);
    QApplication::processEvents();
    const QImage image = d->view()->grab().toImage();
    ASSERT_GE(d->view()->DayRect(0).width(), 20);
    const auto& days = d->view()->calendar().days;
    ASSERT_EQ(days.size(), 365u);
    std::set<uint32_t> seen;
    for (size_t j = 0; j < days.size(); ++j) {
      // Day j of the calendar is sampled at DayRect(j), and its colour must be that of the table
      // the run sheet picks for that date in area 13.
      const RunSheet sheet = BuildRunSheet(w.data(), days[j].date, 13);
      SCOPED_TRACE(DateWeekdayText(days[j].date));
      ASSERT_EQ(CellColour(image, d->view()->DayRect(static_cast<int>(j))), TableColour(sheet.Table));
      seen.insert(TableColour(sheet.Table));
    }
    EXPECT_EQ(seen.size(), 3u);  // tables 1, 2 and 3 all run in 2026
  });
}

TEST_F(ViewToolsTest, CalendarShowsTheApplyingEntriesOnHoverAndOpensTheRunSheetOnDoubleClick) {
  StartWithDemo();
  YearCalendarDialog* d = tools().calendar();
  d->resize(1500, 1150);
  RunSheetDialog* sheet = tools().run_sheet();
  QString sheet_date;
  WhileOpen(window->actions()[Act::YearCalendar], d, [&] {
    QApplication::processEvents();
    YearCalendarView* view = d->view();
    // 文化の日 is a Tuesday: the weekday entry 3 comes before the holiday entry 4.
    const int nov3 = DayOfYear(2026, 11, 3) - 1;
    const QPoint at = view->DayRect(nov3).center().toPoint();
    // Sending the help event directly shows the tool tip at once, without a real mouse hover.
    QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &help);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("2026/11/03(火) 文化の日\n▶ 項目 3: 時間表 1\n　 項目 4: 時間表 2"));

    // The double-click opens the run sheet modally inside the calendar's own modal loop. This
    // timer is armed first so it fires in that inner loop, records the date shown, and closes the
    // sheet.
    QTimer::singleShot(0, sheet, [&] {
      sheet_date = sheet->date_edit()->text();
      sheet->accept();
    });
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), QPointF(view->mapToGlobal(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &dbl);
  });
  EXPECT_EQ(sheet_date, "2026/11/03");
}

TEST_F(ViewToolsTest, CalendarSavesOneA4LandscapePdfPage) {
  StartWithDemo();
  YearCalendarDialog* d = tools().calendar();
  const std::string pdf = (dir / "calendar.pdf").string();
  WhileOpen(window->actions()[Act::YearCalendar], d, [&] {
    dialogs.answers = {pdf};
    d->pdf_button()->click();
  });
  EXPECT_TRUE(prompter.Errors().empty());
  const std::string bytes = varnel::test::ReadFile(pdf);
  ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
  // Each "/Type /Page" match is counted unless its first 12 bytes spell "/Type /Pages", so only
  // page objects are counted, not page-tree nodes.
  size_t pages = 0;
  for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1)) {
    pages += bytes.compare(at, 12, "/Type /Pages") != 0;
  }
  EXPECT_EQ(pages, 1u);
  // A4 landscape: 842 x 595 points.
  EXPECT_NE(bytes.find("/MediaBox [0 0 842.000000 595.000000]"), std::string::npos);
}

TEST_F(ViewToolsTest, YearCheckGivesTheLinesOfVarnelCheck) {
  MainWindow& w = StartWithDemo();
  YearCheckDialog* d = tools().check();
  WhileOpen(window->actions()[Act::YearCheck], d, [&] {
    // The check opens on the fixture's year and on area 13.
    EXPECT_EQ(d->year_list()->currentText(), "2026");
    EXPECT_EQ(d->area_list()->currentIndex(), 13);
    for (const char* year : {"2026", "2028"}) {
      SCOPED_TRACE(year);
      d->year_list()->setCurrentText(year);
      // Each year is checked in the dialog and by the command, and the dialog's lines and the
      // copied clipboard text must both equal the command's full output.
      d->Check();
      const auto r = varnel::test::RunVarnel({"check", kDemo, year, "--area", "13"});
      ASSERT_TRUE(r.exit_code == 0 || r.exit_code == 1) << r.exit_code << " " << r.err;  // answered
      EXPECT_EQ(d->LinesText(), Text(r.out));
      for (QAction* a : d->result_list()->actions()) a->trigger();
      EXPECT_EQ(QApplication::clipboard()->text(), Text(r.out));
    }
  });
  (void)w;
}

// Not a check: scripts/screenshots runs this under Xvfb to take the year
// calendar's picture for the documentation and the package metadata.
TEST_F(ViewToolsTest, ScreenshotOfTheYearCalendar) {
  const char* out = std::getenv("VARNEL_SCREENSHOT_DIR");
  // The test is skipped when the directory variable is unset.
  if (!out) GTEST_SKIP() << "VARNEL_SCREENSHOT_DIR not set";
  StartWithDemo();
  YearCalendarDialog* d = tools().calendar();
  d->resize(1180, 900);
  WhileOpen(window->actions()[Act::YearCalendar], d, [&] {
    // Repeated event processing gives the resized dialog time to finish painting before the screen
    // is grabbed.
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    const QPixmap shot = d->screen()->grabWindow(d->winId());
    EXPECT_TRUE(shot.save(QString::fromStdString(std::string(out) + "/year-calendar.png")));
  });
}

}  // namespace
}  // namespace varnel::ui::testing
