/*
 * Tests how the schedule page turns typed dates, marks, keys, list choices and commands into
 * changes of the schedule entries. CommitSchDate is tested alone first: it takes an entry, a
 * column and a text, and gives an outcome, a reason and the new entry. Page then builds an editor
 * on a shared bench with a fixed clock, so its "today" is always 2025/06/15. Each test reads the
 * results back through the data, the grid's cell texts, the modified flags, the prompter's record
 * of beeps, refusals and questions, and the undo history.
 */
#include "core/session/schedule_editor.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/data/schedule_ops.h"
#include "core/session/grid_cells.h"
#include "tests/core/session/editor_page.h"

namespace varnel {
namespace {

// Sets only the kind and the two dates; the device fields and the marks keep SchItem's defaults.
SchItem Entry(int32_t kind, DateValue start, DateValue end) {
  SchItem e;
  e.Kind = kind;
  e.StartDate = start;
  e.EndDate = end;
  return e;
}

SchItem Dated(int y1, int m1, int d1, int y2, int m2, int d2) {
  return Entry(kSchDated, EncodeDate(y1, m1, d1), EncodeDate(y2, m2, d2));
}

SchItem EveryYear(int m1, int d1, int m2, int d2) {
  // An every-year entry is built with its dates in the year 2000, the year whose two stored digits
  // are 0.
  return Entry(kSchEveryYear, EncodeDate(2000, m1, d1), EncodeDate(2000, m2, d2));
}

TEST(CommitSchDate, TypedDates) {
  struct Case {
    const char* name;
    SchItem entry;
    int col;
    const char* text;
    DateCommit outcome;
    int32_t kind;        // when accepted
    const char* start;   // as the grid shows it, when accepted
    const char* end;
    const char* reason;  // when rejected
  };
  // The cases show that an entry without a start takes January 1 of the typed end's year, and one
  // without an end takes December 31.
  const Case cases[] = {
      {"every year into the empty row", SchItem{}, kSchColStart, "XXXX/03/20", DateCommit::Accepted, kSchEveryYear,
       "XXXX/03/20", "XXXX/12/31", ""},
      {"year 0000 is every year", SchItem{}, kSchColStart, "0000/03/20", DateCommit::Accepted, kSchEveryYear,
       "XXXX/03/20", "XXXX/12/31", ""},
      {"lower-case x", SchItem{}, kSchColStart, "xxxx/03/20", DateCommit::Accepted, kSchEveryYear, "XXXX/03/20",
       "XXXX/12/31", ""},
      {"end of the empty row", SchItem{}, kSchColEnd, "2024/05/01", DateCommit::Accepted, kSchDated, "2024/01/01",
       "2024/05/01", ""},
      {"start after the end", Dated(2024, 5, 1, 2024, 6, 1), kSchColStart, "2024/07/01", DateCommit::Rejected, 0,
       "", "", kSchStartAfterEndText},
      {"start equal to the end", Dated(2024, 5, 1, 2024, 6, 1), kSchColStart, "2024/06/01", DateCommit::Accepted,
       kSchDated, "2024/06/01", "2024/06/01", ""},
      // An every-year date takes the other date into every year: July 1 to
      // June 1 would run across the new year.
      {"every-year start over a dated end", Dated(2024, 5, 1, 2024, 6, 1), kSchColStart, "XXXX/07/01",
       DateCommit::Rejected, 0, "", "", kSchAcrossNewYearText},
      {"every-year start within a dated range", Dated(2024, 5, 1, 2024, 6, 1), kSchColStart, "XXXX/05/15",
       DateCommit::Accepted, kSchEveryYear, "XXXX/05/15", "XXXX/06/01", ""},
      {"every-year end over a dated start", Dated(2024, 5, 1, 2024, 6, 1), kSchColEnd, "XXXX/04/30",
       DateCommit::Rejected, 0, "", "", kSchAcrossNewYearText},
      {"every year cannot run across the new year", EveryYear(12, 1, 12, 31), kSchColEnd, "XXXX/01/31",
       DateCommit::Rejected, 0, "", "", kSchAcrossNewYearText},
      // The device keeps two digits of the year.
      {"a year before 2000", SchItem{}, kSchColStart, "1999/01/01", DateCommit::Rejected, 0, "", "",
       kSchYearRangeText},
      {"a year after 2099", Dated(2024, 5, 1, 2024, 6, 1), kSchColEnd, "2100/12/31", DateCommit::Rejected, 0, "", "",
       kSchYearRangeText},
      {"year 0001", SchItem{}, kSchColEnd, "0001/12/31", DateCommit::Rejected, 0, "", "", kSchYearRangeText},
      {"the last year the device knows", SchItem{}, kSchColEnd, "2099/12/31", DateCommit::Accepted, kSchDated,
       "2099/01/01", "2099/12/31", ""},
      {"no February 30", SchItem{}, kSchColStart, "2024/02/30", DateCommit::Rejected, 0, "", "", kSchNoSuchDateText},
      {"February 29 of every year", SchItem{}, kSchColStart, "XXXX/02/29", DateCommit::Accepted, kSchEveryYear,
       "XXXX/02/29", "XXXX/12/31", ""},
      {"month 13", SchItem{}, kSchColStart, "2024/13/01", DateCommit::Rejected, 0, "", "", kSchNoSuchDateText},
      {"month 0", SchItem{}, kSchColStart, "2024/00/10", DateCommit::Rejected, 0, "", "", kSchNoSuchDateText},
      {"day 0", SchItem{}, kSchColEnd, "2024/01/00", DateCommit::Rejected, 0, "", "", kSchNoSuchDateText},
      {"year of letters", SchItem{}, kSchColStart, "ABCD/01/01", DateCommit::Rejected, 0, "", "", kSchNoSuchDateText},
      {"unfilled place", SchItem{}, kSchColStart, "2024/ 5/01", DateCommit::Ignored, 0, "", "", ""},
      {"not a date column", SchItem{}, kSchColTable, "2024/05/01", DateCommit::Ignored, 0, "", "", ""},
      {"short text", SchItem{}, kSchColStart, "2024", DateCommit::Rejected, 0, "", "", kSchNoSuchDateText},
  };
  for (const Case& c : cases) {
    const SchDateResult r = CommitSchDate(c.entry, c.col, c.text);
    ASSERT_EQ(r.outcome, c.outcome) << c.name;
    EXPECT_EQ(r.reason, c.reason) << c.name;
    // Rejected and ignored commits are only checked for outcome and reason; their entry is not
    // looked at.
    if (c.outcome != DateCommit::Accepted) continue;
    EXPECT_EQ(r.entry.Kind, c.kind) << c.name;
    EXPECT_EQ(SchDateCellText(r.entry, kSchColStart), c.start) << c.name;
    EXPECT_EQ(SchDateCellText(r.entry, kSchColEnd), c.end) << c.name;
  }
}

TEST(CommitSchDate, TheDeviceFieldsFollowTheDates) {
  const SchDateResult dated = CommitSchDate(SchItem{}, kSchColEnd, "2024/05/01");
  // The start came from the typed end's year, 2024, and keeps 24; the start month is 1 because an
  // empty entry starts on January 1.
  EXPECT_EQ(dated.entry.StartYear, 24);
  EXPECT_EQ(dated.entry.StartMonth, 1);
  EXPECT_EQ(dated.entry.EndMonth, 5);
  EXPECT_EQ(dated.entry.EndDay, 1);
  // Both dates of an every-year entry are every year's, on the device too.
  const SchDateResult every = CommitSchDate(Dated(2024, 5, 1, 2024, 6, 1), kSchColStart, "XXXX/05/15");
  // The typed every-year start turns the dated end every-year too, so both years go to 0 while the
  // months stay 5 and 6.
  EXPECT_EQ(every.entry.StartYear, 0);
  EXPECT_EQ(every.entry.StartMonth, 5);
  EXPECT_EQ(every.entry.EndYear, 0);
  EXPECT_EQ(every.entry.EndMonth, 6);
}

struct Page : test::EditorBench {
  // A fixed clock makes the editor's "today" 2025/06/15 in every test.
  FixedClock clock{EncodeDate(2025, 6, 15) + EncodeTime(10, 30, 0)};
  ScheduleEditor editor{edits, prompter, clock};

  // The page's current year is the clock's year.
  Page() { state.CurYear = 2025; }
  void Fill(int n) {
    for (int i = 0; i < n; ++i) {
      // Entry i starts on January 1+i%28, so the starts rise with i and repeat after 28. All
      // entries end on 2025/12/31.
      data->Schedule[i] = Dated(2025, 1, 1 + i % 28, 2025, 12, 31);
      // With three entries the tables are 0, 1 and 2, so a table number tells which entry ended up
      // where.
      data->Schedule[i].TableNo = i % kTableCount;
    }
  }
  GridCell Type(GridCell at, const std::string& text) { return test::TypeInto(editor, at, text); }
};

TEST(ScheduleEditor, TypingADateIntoTheEmptyRowCreatesAnEntry) {
  Page p;
  // Two rows on an empty schedule: row 0 and the empty row 1 where a new entry is typed.
  EXPECT_EQ(p.editor.RowCount(), 2);
  // After an accepted start date the cursor moves on to the end column of the same row.
  EXPECT_EQ(p.Type({1, kSchColStart}, "XXXX/03/20"), (GridCell{1, kSchColEnd}));
  EXPECT_EQ(p.editor.RowCount(), 3);
  EXPECT_EQ(SchedCell(*p.data, 1, kSchColStart).text, "XXXX/03/20");
  EXPECT_EQ(SchedCell(*p.data, 1, kSchColEnd).text, "XXXX/12/31");
  // A new entry marks both the file and the device as modified, and no beep sounds.
  EXPECT_TRUE(p.state.FileModified && p.state.DeviceModified);
  EXPECT_EQ(p.prompter.beeps, 0);
  // One undo step takes the whole new entry away again.
  ASSERT_TRUE(p.edits.Undo());
  EXPECT_EQ(p.editor.RowCount(), 2);
}

TEST(ScheduleEditor, LeavingTheEditorUntouched) {
  Page p;
  // On the empty row the editor starts with today: the entry runs from today
  // to the end of the year.
  const CellEditor editor = p.editor.OpenEditor({1, kSchColStart});
  EXPECT_EQ(editor.kind, CellEditorKind::Text);
  EXPECT_EQ(editor.mask, kSchDateMask);
  const std::string today = editor.text;
  EXPECT_EQ(today, "2025/06/15");
  // Committing the editor's own starting text still creates an entry on the empty row.
  p.editor.CommitText({1, kSchColStart}, today);
  EXPECT_EQ(SchedCell(*p.data, 1, kSchColStart).text, "2025/06/15");
  EXPECT_EQ(SchedCell(*p.data, 1, kSchColEnd).text, "2025/12/31");
  // On a used entry the same date is stored again: marked, but no undo step.
  p.state.FileModified = p.state.DeviceModified = false;
  const int steps = p.edits.UndoSteps();
  const std::string text = p.editor.OpenEditor({1, kSchColEnd}).text;
  EXPECT_EQ(text, "2025/12/31");
  p.editor.CommitText({1, kSchColEnd}, text);
  // The flags are cleared first, so being set again shows that storing the same date marks the
  // data even though it adds no undo step.
  EXPECT_TRUE(p.state.FileModified && p.state.DeviceModified);
  EXPECT_EQ(p.edits.UndoSteps(), steps);
}

TEST(ScheduleEditor, ARejectedDateBeepsAndChangesNothing) {
  Page p;
  p.data->Schedule[0] = Dated(2024, 5, 1, 2024, 6, 1);
  // A refused date leaves the cursor on the start cell instead of moving it on.
  EXPECT_EQ(p.Type({1, kSchColStart}, "2024/07/01"), (GridCell{1, kSchColStart}));
  EXPECT_EQ(p.prompter.beeps, 1);
  EXPECT_EQ(SchedCell(*p.data, 1, kSchColStart).text, "2024/05/01");
  EXPECT_FALSE(p.state.FileModified);
  // Each refusal says why: a gap in what was typed, a day that is none.
  p.Type({1, kSchColStart}, "2024/0 /01");
  // A gap in the month is refused as an unfinished date; a gap in the day is refused as a day that
  // does not exist.
  p.Type({1, kSchColStart}, "2024/05/  ");
  EXPECT_EQ(p.prompter.refusals,
            (std::vector<std::string>{kSchStartAfterEndText, kPartDateText, kSchNoSuchDateText}));
  EXPECT_EQ(SchedCell(*p.data, 1, kSchColStart).text, "2024/05/01");
}

TEST(ScheduleEditor, MarksByMouseAndKeys) {
  struct Case {
    const char* name;
    std::optional<SchedKey> key;  // none: double-click
    int col;
    uint32_t weekdays;  // masks after the action, from 0x01 and 0x02
    uint32_t holidays;
    int cursor_col;
    bool marked;
  };
  // Each case starts from weekdays 0x01 and holidays 0x02. Space toggles a weekday bit: 0x40 in
  // column 9 gives 0x41, and the bit already set clears to 0x00. Delete always clears the bit and
  // still marks the file even when the bit was already clear. The two holiday columns beside the
  // holiday one change only on double-click or Delete. The cursor moves one column right after
  // every action except the ones that do nothing.
  const Case cases[] = {
      {"space on 土", SchedKey::Space, 9, 0x41, 0x02, 10, true},
      {"space on 日 clears it", SchedKey::Space, kSchColSunday, 0x00, 0x02, 4, true},
      {"space on 祝", SchedKey::Space, kSchColHoliday, 0x01, 0x03, 11, true},
      {"space on 前 does nothing", SchedKey::Space, kSchColDayBefore, 0x01, 0x02, 11, false},
      {"space on 後 does nothing", SchedKey::Space, kSchColDayAfter, 0x01, 0x02, 12, false},
      {"space on the table", SchedKey::Space, kSchColTable, 0x01, 0x02, 13, false},
      {"double-click on 前", std::nullopt, kSchColDayBefore, 0x01, 0x00, 12, true},
      {"double-click on 後", std::nullopt, kSchColDayAfter, 0x01, 0x06, 13, true},
      {"double-click on 月", std::nullopt, 4, 0x03, 0x02, 5, true},
      {"enter on 水", SchedKey::Enter, 6, 0x09, 0x02, 7, true},
      {"delete on 日", SchedKey::Delete, kSchColSunday, 0x00, 0x02, 4, true},
      {"delete on a clear mark", SchedKey::Delete, 5, 0x01, 0x02, 6, true},
      {"delete on 前", SchedKey::Delete, kSchColDayBefore, 0x01, 0x00, 12, true},
      {"double-click on the end date", std::nullopt, kSchColEnd, 0x01, 0x02, kSchColEnd, false},
  };
  for (const Case& c : cases) {
    Page p;
    // A fresh page for each case keeps marks and flags from one case out of the next.
    p.Fill(1);
    p.data->Schedule[0].WeekdayMask = 0x01;
    p.data->Schedule[0].HolidayMask = 0x02;
    const GridCell at{1, c.col};
    const GridCell out = c.key ? p.editor.Key(at, *c.key) : p.editor.DoubleClick(at);
    EXPECT_EQ(p.data->Schedule[0].WeekdayMask, c.weekdays) << c.name;
    EXPECT_EQ(p.data->Schedule[0].HolidayMask, c.holidays) << c.name;
    EXPECT_EQ(out, (GridCell{1, c.cursor_col})) << c.name;
    EXPECT_EQ(p.state.FileModified, c.marked) << c.name;
  }
}

TEST(ScheduleEditor, TheTableColumn) {
  Page p;
  p.Fill(2);
  p.data->Schedule[0].TableNo = 4;
  // Only tables 2, 4 and 9 get a step, so only they are offered.
  for (int t : {2, 4, 9}) p.data->Tables[t].Steps[0].Kind = kStepClock;
  EXPECT_EQ(p.editor.EditorKind({1, kSchColTable}), CellEditorKind::PickList);
  EXPECT_EQ(p.editor.EditorKind({1, kSchColSunday}), CellEditorKind::None);
  // Row 201 lies past the rows of two entries plus the empty row, so it gets no editor.
  EXPECT_EQ(p.editor.EditorKind({201, kSchColTable}), CellEditorKind::None);

  // Only tables with steps are offered; the entry's own is chosen.
  const PickChoices choices = SchTableChoices(*p.data, 1);
  // The list shows table numbers one-based: indices 2, 4 and 9 appear as "3", "5" and "10".
  EXPECT_EQ(choices.items, (std::vector<std::string>{"3", "5", "10"}));
  // Entry 0's table 4 is the second item, index 1.
  EXPECT_EQ(choices.selected, 1);
  EXPECT_EQ(SchTableChoices(*p.data, 2).selected, -1);  // table 2 has no steps
  EXPECT_EQ(p.editor.OpenEditor({1, kSchColTable}).choices.items, choices.items);
  // A choice from the list sets the table and leaves the cursor.
  EXPECT_EQ(p.editor.CommitChoice({1, kSchColTable}, 0), (GridCell{1, kSchColTable}));
  EXPECT_EQ(p.data->Schedule[0].TableNo, 2);

  p.editor.TableChosen(2, "10");
  // The list text "10" is stored as table index 9.
  EXPECT_EQ(p.data->Schedule[1].TableNo, 9);
  EXPECT_TRUE(p.state.FileModified);
  // Both an unknown number and an empty text are ignored, so table 9 stays.
  p.editor.TableChosen(2, "33");  // no such table
  p.editor.TableChosen(2, "");
  EXPECT_EQ(p.data->Schedule[1].TableNo, 9);

  p.editor.Key({2, kSchColTable}, SchedKey::Delete);
  // -1 is the value for no table; the cell background shows the cell as having none.
  EXPECT_EQ(p.data->Schedule[1].TableNo, -1);
  EXPECT_EQ(SchedCell(*p.data, 2, kSchColTable).background, CellBg::Mid);
}

TEST(ScheduleEditor, DeleteOnTheStartDateDeletesTheEntry) {
  Page p;
  p.Fill(3);
  // Deleting entry 1 (table 1) moves entry 2 (table 2) up into index 1.
  p.editor.Key({2, kSchColStart}, SchedKey::Delete);
  EXPECT_EQ(p.editor.Count(), 2);
  EXPECT_EQ(p.data->Schedule[1].TableNo, 2);
  p.editor.Key({1, kSchColStart}, SchedKey::Delete);
  EXPECT_EQ(p.editor.Count(), 1);
  // The empty row has no entry to delete.
  p.editor.Key({2, kSchColStart}, SchedKey::Delete);
  EXPECT_EQ(p.editor.Count(), 1);
}

// A row is inserted before, and needs a free entry. Delete and moves need an entry on the row.
// Delete all needs only one entry, and sort needs at least two.
TEST(ScheduleEditor, CommandsAreEnabledByRowAndCount) {
  struct Case {
    int count;
    int row;
    bool insert, del, del_all, up, down, sort;
  };
  const Case cases[] = {
      {0, 1, false, false, false, false, false, false},
      {1, 1, true, true, true, false, false, false},
      {1, 2, false, false, true, false, false, false},  // the empty row
      {3, 1, true, true, true, false, true, true},      // the first cannot move up
      {3, 3, true, true, true, true, false, true},      // the last cannot move down
      {199, 199, true, true, true, true, false, true},
      {200, 1, false, true, true, false, true, true},  // all used: no insert
      {200, 200, false, true, true, true, false, true},
      {200, 201, false, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    Page p;
    p.Fill(c.count);
    const ScheduleEditor& e = p.editor;
    EXPECT_EQ(e.Enabled(SchedCommand::Insert, c.row), c.insert) << c.count << "/" << c.row;
    EXPECT_EQ(e.Enabled(SchedCommand::Delete, c.row), c.del) << c.count << "/" << c.row;
    EXPECT_EQ(e.Enabled(SchedCommand::DeleteAll, c.row), c.del_all) << c.count << "/" << c.row;
    EXPECT_EQ(e.Enabled(SchedCommand::Up, c.row), c.up) << c.count << "/" << c.row;
    EXPECT_EQ(e.Enabled(SchedCommand::Down, c.row), c.down) << c.count << "/" << c.row;
    EXPECT_EQ(e.Enabled(SchedCommand::Sort, c.row), c.sort) << c.count << "/" << c.row;
  }
}

TEST(ScheduleEditor, AFullScheduleHas202RowsAndRow201IsNotSelectable) {
  Page p;
  // 202 rows for 200 entries: row 0, rows 1..200 for the entries, and row 201 that holds none.
  p.Fill(kSchItemCount);
  EXPECT_EQ(p.editor.RowCount(), 202);
  EXPECT_TRUE(SchRowSelectable(200));
  EXPECT_FALSE(SchRowSelectable(201));
  EXPECT_EQ(SchedCell(*p.data, 201, kSchColStart).background, CellBg::White);
  // Keys on row 201 change nothing; Insert on row 200 would lose an entry.
  p.editor.Key({201, 9}, SchedKey::Space);
  // Inserting into a full schedule would push the last entry out, so it is refused and the cursor
  // stays.
  EXPECT_EQ(p.editor.Run(SchedCommand::Insert, {200, 1}), (GridCell{200, 1}));
  EXPECT_EQ(p.editor.Count(), kSchItemCount);
  EXPECT_FALSE(p.state.FileModified);
}

TEST(ScheduleEditor, InsertDeleteMoveAndSort) {
  Page p;
  p.Fill(3);
  // The new entry goes to index 1 with today as both dates and no table; the old tables 1 and 2
  // move down.
  EXPECT_EQ(p.editor.Run(SchedCommand::Insert, {2, 5}), (GridCell{2, 5}));
  EXPECT_EQ(p.editor.Count(), 4);
  EXPECT_EQ(p.data->Schedule[1].Kind, kSchDated);
  EXPECT_EQ(SchedCell(*p.data, 2, kSchColStart).text, "2025/06/15");
  EXPECT_EQ(SchedCell(*p.data, 2, kSchColEnd).text, "2025/06/15");
  EXPECT_EQ(p.data->Schedule[1].StartYear, 25);
  EXPECT_EQ(p.data->Schedule[2].TableNo, 1);  // moved down

  // Up on row 3 swaps table 1 back above the new entry, giving tables 0, 1, new, 2, and the cursor
  // follows to row 2.
  EXPECT_EQ(p.editor.Run(SchedCommand::Up, {3, 1}), (GridCell{2, 1}));
  EXPECT_EQ(p.data->Schedule[1].TableNo, 1);
  // Down on row 1 swaps tables 0 and 1: the order is now 1, 0, new, 2.
  EXPECT_EQ(p.editor.Run(SchedCommand::Down, {1, 1}), (GridCell{2, 1}));
  EXPECT_EQ(p.data->Schedule[1].TableNo, 0);

  // Removing table 0 leaves 1, new, 2.
  p.editor.Run(SchedCommand::Delete, {2, 1});
  EXPECT_EQ(p.editor.Count(), 3);
  EXPECT_EQ(p.data->Schedule[1].TableNo, -1);  // the inserted entry moved up

  // The order decides which entry runs on a day: a sort that moves an
  // entry is a change for the file and the device, and can be undone.
  p.state.FileModified = p.state.DeviceModified = false;
  // The sort goes by start date: table 1 (January 2), table 2 (January 3), then the new entry
  // (June 15).
  p.editor.Run(SchedCommand::Sort, {1, 1});
  EXPECT_TRUE(p.state.FileModified && p.state.DeviceModified);
  EXPECT_EQ(p.data->Schedule[0].TableNo, 1);
  EXPECT_EQ(p.data->Schedule[2].TableNo, -1);  // the inserted entry of June sorts last
  // Sorting a sorted schedule changes nothing and marks nothing.
  p.state.FileModified = p.state.DeviceModified = false;
  const int steps = p.edits.UndoSteps();
  p.editor.Run(SchedCommand::Sort, {1, 1});
  EXPECT_FALSE(p.state.FileModified || p.state.DeviceModified);
  EXPECT_EQ(p.edits.UndoSteps(), steps);
  // One undo brings back the order before the sort, with table 2 last again.
  ASSERT_TRUE(p.edits.Undo());
  EXPECT_EQ(p.data->Schedule[2].TableNo, 2);
}

TEST(ScheduleEditor, ARefusedDateTellsWhy) {
  Page p;
  // On the empty row this creates an entry from 2026/05/01 to 2026/12/31.
  p.Type({1, kSchColStart}, "2026/05/01");
  p.Type({1, kSchColStart}, "1999/05/01");
  EXPECT_EQ(p.prompter.beeps, 1);
  EXPECT_EQ(p.prompter.refusals, std::vector<std::string>{kSchYearRangeText});
  EXPECT_EQ(SchedCell(*p.data, 1, kSchColStart).text, "2026/05/01");
  // An every-year start turns the dated end 2026/12/31 into every year's December 31, and the
  // device end year becomes 0.
  p.Type({1, kSchColStart}, "XXXX/06/01");
  EXPECT_EQ(p.prompter.refusals.size(), 1u);
  EXPECT_EQ(SchedCell(*p.data, 1, kSchColEnd).text, "XXXX/12/31");
  EXPECT_EQ(p.data->Schedule[0].EndYear, 0);
}

TEST(ScheduleEditor, DeleteAllAsksFirst) {
  Page p;
  p.Fill(5);
  p.prompter.yes = false;
  // Answering no leaves all five entries.
  p.editor.Run(SchedCommand::DeleteAll, {1, 1});
  EXPECT_EQ(p.editor.Count(), 5);
  p.prompter.yes = true;
  p.editor.Run(SchedCommand::DeleteAll, {1, 1});
  EXPECT_EQ(p.editor.Count(), 0);
  // The question is asked each time, whether the answer is no or yes.
  ASSERT_EQ(p.prompter.shown.size(), 2u);
  EXPECT_EQ(p.prompter.shown[1].text, "全ての項目を削除しますか？");
  EXPECT_EQ(p.prompter.shown[1].caption, "");  // the default "確認"
  // The whole delete is one undo step that brings all five entries back.
  ASSERT_TRUE(p.edits.Undo());
  EXPECT_EQ(p.editor.Count(), 5);
}

}  // namespace
}  // namespace varnel
