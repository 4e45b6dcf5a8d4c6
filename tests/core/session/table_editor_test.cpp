/*
 * Tests TableEditor, which edits the steps of the chosen time table through grid cells, pick
 * lists, slot commands and a search by date. Each test builds a Page on the shared bench, fills a
 * table with steps, drives the editor as a user would, then checks the cell text, the stored step,
 * the cursor returned, prompts and beeps, what Marked reports and the undo history. Grid rows are
 * 1-based, and the row after the last step is the empty row where a new step is typed.
 */
#include "core/session/table_editor.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/data/table_ops.h"
#include "core/session/grid_cells.h"
#include "tests/core/session/editor_page.h"

namespace varnel {
namespace {

// Step times are stored as seconds since midnight, so 07:30:00 is 7.5 × 3600 = 27000.
constexpr int kHour = 3600;

// A step to plant in a table; pattern -1 is the value a new step typed into the empty row gets.
struct Step {
  uint8_t kind;
  int32_t time;
  int16_t pattern = -1;
};

// Bench with a TableEditor built over the bench's edit history and prompter, so prompts, beeps and
// undo steps can be read back from the bench.
struct Page : test::EditorBench {
  TableEditor editor{edits, prompter};

  // Table n (0-based) holds the steps in this order, and is the chosen one.
  explicit Page(int n = 2, std::vector<Step> steps = {}) {
    // With n = -1 and no steps the loop in Put touches no table, so Page(-1) starts with nothing
    // chosen.
    Put(n, steps);
    state.CurTableIndex = n;
  }
  // Overwrites only the first steps.size() slots of table n and gives each the comment c0, c1, …
  // by position, so a test can follow a step after sorting, copying or deleting.
  void Put(int n, const std::vector<Step>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
      TblStep& s = data->Tables[n].Steps[i];
      s.Kind = steps[i].kind;
      s.Time = steps[i].time;
      s.PatternNo = steps[i].pattern;
      s.Comment = "c" + std::to_string(i);
    }
  }
  // Row 1 is Steps[0] of the chosen table.
  TblStep& step(int row) { return data->Tables[state.CurTableIndex].Steps[row - 1]; }
  // Text as TableCell formats it from the data.
  std::string Cell(int row, int col) { return TableCell(*data, state.CurTableIndex, row, col).text; }
  // Returns the cell the cursor moves to after the typed text is committed.
  GridCell Type(GridCell at, const std::string& text) { return test::TypeInto(editor, at, text); }
};

TEST(TableEditor, TypedTimes) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int row;
    const char* text;
    uint8_t kind;  // of the row's step afterwards
    const char* shown;
    GridCell cursor;
    bool beep;
  };
  // Each case types into the time column of row 1. An accepted time moves the cursor to the
  // pattern column and marks the change; a refused one leaves the cursor on the time, beeps once
  // and records one refusal. Minutes over 59 carry: 00:90:00 is 90 × 60 = 5400 s, shown as
  // 01:30:00. A refused time on a used step keeps its old value, 600 s shown as 00:10:00.
  const Case cases[] = {
      {"07:30:00 into the empty row", {}, 1, "07:30:00", kStepClock, "07:30:00", {1, kTblColPattern}, false},
      {"the last second of the day", {}, 1, "23:59:59", kStepClock, "23:59:59", {1, kTblColPattern}, false},
      {"24:00:00 is refused", {}, 1, "24:00:00", kStepUnset, "", {1, kTblColTime}, true},
      {"minutes past 59 add up", {}, 1, "00:90:00", kStepClock, "01:30:00", {1, kTblColPattern}, false},
      {"typed up to the seconds", {}, 1, "08:35:  ", kStepClock, "08:35:00", {1, kTblColPattern}, false},
      {"a gap before what was typed is refused", {}, 1, "07:3 :00", kStepUnset, "", {1, kTblColTime}, true},
      {"nothing typed is refused", {}, 1, "  :  :  ", kStepUnset, "", {1, kTblColTime}, true},
      {"a used step keeps its kind", {{kStepSunrisePlus, 600}}, 1, "00:20:00", kStepSunrisePlus, "00:20:00",
       {1, kTblColPattern}, false},
      {"over the day on a used step", {{kStepClock, 600}}, 1, "30:00:00", kStepClock, "00:10:00",
       {1, kTblColTime}, true},
  };
  // A fresh Page per case, so beeps, refusals and marks count that case alone.
  for (const Case& c : cases) {
    Page p(2, c.steps);
    EXPECT_EQ(p.Type({c.row, kTblColTime}, c.text), c.cursor) << c.name;
    EXPECT_EQ(p.step(c.row).Kind, c.kind) << c.name;
    EXPECT_EQ(p.Cell(c.row, kTblColTime), c.shown) << c.name;
    EXPECT_EQ(p.prompter.beeps, c.beep ? 1 : 0) << c.name;
    EXPECT_EQ(p.prompter.refusals.size(), c.beep ? 1u : 0u) << c.name;
    // Marked and the SendPending flag of table 2 go together: an accepted time sets both, a
    // refused one neither.
    EXPECT_EQ(p.Marked(), c.cursor.col == kTblColPattern) << c.name;
    EXPECT_EQ(p.data->Tables[2].SendPending, p.Marked()) << c.name;
  }
}

TEST(TableEditor, ATimeIntoTheEmptyRowMakesAClockStepWithoutPattern) {
  Page p(2, {{kStepClock, 8 * kHour, 4}});
  // RowCount is the step count plus two: one step gives 3.
  EXPECT_EQ(p.editor.RowCount(), 3);
  p.Type({2, kTblColTime}, "07:30:00");
  EXPECT_EQ(p.step(2).Time, 27000);
  EXPECT_EQ(p.step(2).PatternNo, -1);
  // A step was added, and a new empty row follows it.
  EXPECT_EQ(p.editor.RowCount(), 4);
  // It stays where it was typed until the table is put in order.
  EXPECT_EQ(p.step(1).Time, 8 * kHour);
  p.Type({3, kTblColTime}, "09:00:00");
  EXPECT_EQ(p.step(3).Time, 9 * kHour);
  EXPECT_EQ(p.edits.UndoName(), "時刻の入力");
  // Each typed time is one undo step; undoing both leaves only the planted step.
  ASSERT_TRUE(p.edits.Undo());
  ASSERT_TRUE(p.edits.Undo());
  EXPECT_EQ(p.editor.Count(), 1);
}

TEST(TableEditor, LeavingAnEditorUntouched) {
  Page p;
  // The empty row's time editor starts at 00:00:00 and makes a step of it.
  const CellEditor editor = p.editor.OpenEditor({1, kTblColTime});
  EXPECT_EQ(editor.kind, CellEditorKind::Text);
  EXPECT_EQ(editor.mask, kTblTimeMask);
  EXPECT_EQ(editor.text, "00:00:00");
  // Committing the opening text unchanged still turns the empty row into a clock step at 0
  // seconds.
  p.editor.CommitText({1, kTblColTime}, editor.text);
  EXPECT_EQ(p.step(1).Kind, kStepClock);
  EXPECT_EQ(p.step(1).Time, 0);
  // A used step's time or comment stored again unchanged: marked, no undo step.
  p.Unmark();
  // Counted after Unmark so the loop can show that storing unchanged text marks the file but adds
  // no undo step.
  const int steps = p.edits.UndoSteps();
  for (int col : {kTblColTime, kTblColComment}) {
    p.state.FileModified = false;
    const std::string same = p.editor.OpenEditor({1, col}).text;
    p.editor.CommitText({1, col}, same);
    EXPECT_TRUE(p.state.FileModified) << col;
  }
  EXPECT_TRUE(p.data->Tables[2].SendPending);
  EXPECT_EQ(p.edits.UndoSteps(), steps);
}

TEST(TableEditor, Comments) {
  Page p(2, {{kStepClock, kHour}});
  EXPECT_EQ(p.editor.OpenEditor({1, kTblColComment}).text, "c0");
  p.Type({1, kTblColComment}, "照明オン");
  EXPECT_EQ(p.step(1).Comment, "照明オン");
  EXPECT_TRUE(p.Marked());
  // The empty row keeps no comment and nothing is marked.
  p.Unmark();
  // The empty row's comment is dropped without creating a step, so the count stays 1 and the file
  // is not marked.
  p.Type({2, kTblColComment}, "メモ");
  EXPECT_EQ(p.step(2).Comment, "");
  EXPECT_EQ(p.editor.Count(), 1);
  EXPECT_FALSE(p.state.FileModified);
  // Nothing to edit without a chosen table.
  p.state.CurTableIndex = -1;
  EXPECT_EQ(p.editor.OpenEditor({1, kTblColComment}).kind, CellEditorKind::None);
  p.editor.CommitText({1, kTblColComment}, "x");
  EXPECT_FALSE(p.state.FileModified);
}

TEST(TableEditor, TheKindList) {
  struct Case {
    int index;
    uint8_t kind;
    const char* shown;
  };
  // List indexes 1 to 5 choose step kinds; index 0 removes the step, as UnsetTakesTheStepOut
  // shows.
  const Case cases[] = {
      {1, kStepClock, "時刻"},         {2, kStepSunrisePlus, "日出 +"}, {3, kStepSunriseMinus, "日出 -"},
      {4, kStepSunsetPlus, "日没 +"}, {5, kStepSunsetMinus, "日没 -"},
  };
  for (const Case& c : cases) {
    Page p(2, {{kStepClock, 12 * kHour, 3}});
    // A chosen kind sends the cursor on to the time column, resets the time to 0 and keeps the
    // pattern.
    EXPECT_EQ(p.editor.KindChosen({1, kTblColKind}, c.index), (GridCell{1, kTblColTime})) << c.index;
    EXPECT_EQ(p.step(1).Kind, c.kind) << c.index;
    EXPECT_EQ(p.step(1).Time, 0) << c.index;  // the time starts again at 00:00:00
    EXPECT_EQ(p.step(1).PatternNo, 3) << c.index;
    EXPECT_EQ(p.Cell(1, kTblColKind), c.shown) << c.index;
    EXPECT_TRUE(p.Marked()) << c.index;
    // StepKindIndex maps a kind back to its index in the list.
    if (c.index >= 0 && c.index < kStepKindChoices) {
      EXPECT_EQ(StepKindIndex(c.kind), c.index);
    }
  }
  EXPECT_EQ(StepKindIndex(7), -1);  // a kind outside the list leaves the selection alone

  Page none(2, {{kStepClock, kHour}});
  none.state.CurTableIndex = -1;
  // With no table chosen the cursor stays on the kind column and nothing is marked.
  EXPECT_EQ(none.editor.KindChosen({1, kTblColKind}, 2), (GridCell{1, kTblColKind}));
  EXPECT_FALSE(none.state.FileModified);
  // A list closed without a choice changes nothing.
  Page closed(2, {{kStepClock, kHour, 3}});
  // -1 and kStepKindChoices lie just outside the list's index range of 0 to kStepKindChoices - 1.
  for (int index : {-1, kStepKindChoices}) {
    EXPECT_EQ(closed.editor.KindChosen({1, kTblColKind}, index), (GridCell{1, kTblColKind}));
    EXPECT_EQ(closed.step(1).Kind, kStepClock);
    EXPECT_EQ(closed.step(1).Time, kHour);
    EXPECT_FALSE(closed.state.FileModified);
  }
}

// 未設定 makes a free slot, which would end the table on the device and in
// a file: the step leaves the table, the steps after it move up, and the
// empty row for a new step follows the last one.
TEST(TableEditor, UnsetTakesTheStepOut) {
  Page p(2, {{kStepClock, kHour, 1}, {kStepClock, 2 * kHour, 2}, {kStepClock, 3 * kHour, 3}});
  // Row 2's step goes and the cursor stays on row 2, which now holds the old third step (03:00:00,
  // comment c2).
  EXPECT_EQ(p.editor.KindChosen({2, kTblColKind}, 0), (GridCell{2, kTblColKind}));
  // Two steps remain, so RowCount is 2 + 2 = 4 and row 3 is now the empty row.
  EXPECT_EQ(p.editor.RowCount(), 4);
  EXPECT_EQ(p.Cell(2, kTblColTime), "03:00:00");
  EXPECT_EQ(p.step(2).Comment, "c2");
  EXPECT_EQ(p.Cell(3, kTblColTime), "");
  EXPECT_TRUE(p.Marked());
  ASSERT_TRUE(p.edits.Undo());
  EXPECT_EQ(p.Cell(2, kTblColTime), "02:00:00");
  // Undo restores all three steps, so RowCount is 3 + 2 = 5 again.
  EXPECT_EQ(p.editor.RowCount(), 5);
}

TEST(TableEditor, ThePatternList) {
  Page p(2, {{kStepClock, kHour, 4}, {kStepClock, 2 * kHour, 9}});
  // Only patterns 0, 4 and 12 get a record, so the list holds just those, shown numbered from 1.
  for (int n : {0, 4, 12}) p.data->Patterns[n].Records[0].Target = kTargetContact;
  const PickChoices choices = TblPatternChoices(*p.data, 2, 1);
  EXPECT_EQ(choices.items, (std::vector<std::string>{"1", "5", "13"}));
  // Row 1's pattern 4 is the second item, index 1; row 2's pattern 9 is not in the list, so
  // nothing is selected.
  EXPECT_EQ(choices.selected, 1);
  EXPECT_EQ(TblPatternChoices(*p.data, 2, 2).selected, -1);  // pattern 10 has no records

  struct Case {
    const char* text;
    int16_t pattern;
    int cursor_col;
  };
  // Typed text is read by its leading number, counted from 1: "13" stores 12, and "1:名前" stores 0.
  // "50" is taken even though pattern 49 has no records. "51", "0", empty or non-numeric text keep
  // pattern 4 and leave the cursor on the pattern column unmarked, while a taken choice moves it
  // to the comment column.
  const Case cases[] = {
      {"13", 12, kTblColComment}, {"1:名前", 0, kTblColComment}, {"50", 49, kTblColComment},
      {"51", 4, kTblColPattern},  {"0", 4, kTblColPattern},      {"", 4, kTblColPattern},
      {"x", 4, kTblColPattern},
  };
  for (const Case& c : cases) {
    Page q(2, {{kStepClock, kHour, 4}});
    EXPECT_EQ(q.editor.PatternChosen({1, kTblColPattern}, c.text).col, c.cursor_col) << c.text;
    EXPECT_EQ(q.step(1).PatternNo, c.pattern) << c.text;
    EXPECT_EQ(q.Marked(), c.cursor_col == kTblColComment) << c.text;
  }
}

TEST(TableEditor, EditorsAndTheDeleteKey) {
  Page p(2, {{kStepClock, kHour}, {kStepClock, 2 * kHour}, {kStepClock, 3 * kHour}});
  struct Case {
    int col;
    CellEditorKind kind;
  };
  const Case cases[] = {{kTblColNumber, CellEditorKind::None}, {kTblColKind, CellEditorKind::PickList},
                        {kTblColTime, CellEditorKind::Text},    {kTblColPattern, CellEditorKind::PickList},
                        {kTblColComment, CellEditorKind::Text}};
  for (const Case& c : cases) EXPECT_EQ(p.editor.EditorKind({1, c.col}), c.kind) << c.col;
  // The kind list opens on the step's own kind.
  const CellEditor kinds = p.editor.OpenEditor({1, kTblColKind});
  EXPECT_EQ(kinds.choices.items.size(), static_cast<size_t>(kStepKindChoices));
  EXPECT_EQ(kinds.choices.selected, StepKindIndex(kStepClock));

  // Delete works in the first two columns only, on the selected rows.
  p.editor.DeleteKey({1, kTblColTime}, {1, 1});
  p.editor.DeleteKey({1, kTblColComment}, {1, 1});
  EXPECT_EQ(p.editor.Count(), 3);
  EXPECT_FALSE(p.state.FileModified);
  // Rows 1 and 2 go, and the third step (03:00:00) moves up to row 1.
  p.editor.DeleteKey({1, kTblColNumber}, {1, 2});
  EXPECT_EQ(p.editor.Count(), 1);
  EXPECT_EQ(p.step(1).Time, 3 * kHour);
  p.editor.DeleteKey({1, kTblColKind}, {1, 1});
  EXPECT_EQ(p.editor.Count(), 0);

  // Nothing opens without a chosen table.
  p.state.CurTableIndex = -1;
  EXPECT_EQ(p.editor.EditorKind({1, kTblColKind}), CellEditorKind::None);
  // No row is editable without a chosen table; with one, row 100 is editable even in an empty
  // table, but 0 and 101 are not.
  EXPECT_FALSE(p.editor.RowEditable(1));
  p.state.CurTableIndex = 0;
  EXPECT_FALSE(p.editor.RowEditable(0));
  EXPECT_FALSE(p.editor.RowEditable(101));
  EXPECT_TRUE(p.editor.RowEditable(100));
}

TEST(TableEditor, CommandsAreEnabledByRowCountAndClipboard) {
  struct Case {
    const char* name;
    int table;
    int count;
    int row;
    bool clipboard;
    bool copy, paste, del, del_all, clear_all, sort, shift, copy_from;
  };
  // In these cases, Copy and Delete need a step at the cursor row. Paste needs a chosen table and
  // a clipboard step. DeleteAll and Shift need one step and Sort two. ClearAll is always on, and
  // CopyFrom needs a chosen table and a row up to 100.
  const Case cases[] = {
      {"no table chosen", -1, 0, 1, true, false, false, false, false, true, false, false, false},
      {"empty table", 0, 0, 1, false, false, false, false, false, true, false, false, true},
      {"empty table, steps on the clipboard", 0, 0, 1, true, false, true, false, false, true, false, false, true},
      {"one step", 0, 1, 1, false, true, false, true, true, true, false, true, true},
      {"the empty row", 0, 2, 3, false, false, false, false, true, true, true, true, true},
      {"full table, last row", 0, 100, 100, true, true, true, true, true, true, true, true, true},
      {"past the last row", 0, 100, 101, true, false, true, false, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    Page p(0);
    // A slot given the clock kind counts as a step.
    for (int i = 0; i < c.count; ++i) p.data->Tables[0].Steps[i].Kind = kStepClock;
    // One step in the first clipboard slot is enough to enable Paste.
    if (c.clipboard) p.data->StepClipboard[0].Kind = kStepClock;
    p.state.CurTableIndex = c.table;
    const TableEditor& e = p.editor;
    EXPECT_EQ(e.Enabled(SlotCommand::Copy, c.row), c.copy) << c.name;
    EXPECT_EQ(e.Enabled(SlotCommand::Paste, c.row), c.paste) << c.name;
    EXPECT_EQ(e.Enabled(SlotCommand::Delete, c.row), c.del) << c.name;
    EXPECT_EQ(e.Enabled(SlotCommand::DeleteAll, c.row), c.del_all) << c.name;
    EXPECT_EQ(e.Enabled(SlotCommand::ClearAll, c.row), c.clear_all) << c.name;
    EXPECT_EQ(e.Enabled(SlotCommand::Sort, c.row), c.sort) << c.name;
    EXPECT_EQ(e.Enabled(SlotCommand::Shift, c.row), c.shift) << c.name;
    EXPECT_EQ(e.Enabled(SlotCommand::CopyFrom, c.row), c.copy_from) << c.name;
  }
}

TEST(TableEditor, CopyTwoStepsAndPasteThemIntoAnotherTable) {
  Page p(2, {{kStepClock, 8 * kHour, 1}, {kStepClock, 8 * kHour + 1800, 2}, {kStepSunsetPlus, 600, 3}});
  p.Put(3, {{kStepClock, 6 * kHour}, {kStepClock, 20 * kHour}});
  // Rows 1 and 2 of table 2 go to the clipboard.
  p.editor.Run(SlotCommand::Copy, {1, kTblColNumber}, {1, 2});
  EXPECT_FALSE(p.state.FileModified);  // the clipboard is no part of the programme
  EXPECT_FALSE(p.edits.CanUndo());

  p.state.CurTableIndex = 3;
  // The scripted answer for the input box that asks where the pasted steps start.
  p.prompter.input = "12:00:00";
  p.editor.Run(SlotCommand::Paste, {2, kTblColNumber}, {2, 2});
  ASSERT_EQ(p.prompter.shown.size(), 1u);
  EXPECT_EQ(p.prompter.shown[0],
            (test::ScriptPrompter::Shown{"input", kPasteStepsPrompt, kPasteStepsCaption, "08:30:00"}));
  // Pasting at row 2 puts the two steps between table 3's 06:00:00 and 20:00:00 steps, giving 4.
  EXPECT_EQ(p.editor.Count(), 4);
  // The first pasted step lands on the typed time and the next keeps its 30-minute gap: 08:00:00
  // and 08:30:00 become 12:00:00 and 12:30:00.
  EXPECT_EQ(p.Cell(2, kTblColTime), "12:00:00");
  EXPECT_EQ(p.Cell(3, kTblColTime), "12:30:00");
  // The pattern column shows the stored number plus one, so pattern 2 reads "3".
  EXPECT_EQ(p.Cell(3, kTblColPattern), "3");
  EXPECT_EQ(p.Cell(4, kTblColTime), "20:00:00");
  EXPECT_TRUE(p.Marked());
  EXPECT_TRUE(p.data->Tables[3].SendPending);
  // Only the table pasted into is queued for sending.
  EXPECT_FALSE(p.data->Tables[2].SendPending);

  // Cancel pastes nothing.
  p.prompter.input.reset();
  p.editor.Run(SlotCommand::Paste, {1, kTblColNumber}, {1, 1});
  EXPECT_EQ(p.editor.Count(), 4);
  ASSERT_TRUE(p.edits.Undo());
  EXPECT_EQ(p.editor.Count(), 2);
}

TEST(TableEditor, DeletingSelectedRowsMovesTheCursor) {
  struct Case {
    RowRange selection;
    int row;  // the current row
    int count;
    int cursor;
  };
  const Case cases[] = {
      {{3, 5}, 3, 2, 2},  // the selection reached the last step: the row above it
      {{2, 3}, 2, 3, 2},  // steps follow: the cursor stays
      {{1, 5}, 1, 0, 1},  // nothing above the first row
      {{5, 3}, 3, 2, 2},  // a selection made upwards
      {{5, 5}, 5, 4, 4},
  };
  for (const Case& c : cases) {
    Page p(2, {{kStepClock, 1}, {kStepClock, 2}, {kStepClock, 3}, {kStepClock, 4}, {kStepClock, 5}});
    // Run returns the cursor cell; the column stays on kind while the row follows the rule in each
    // case.
    const GridCell at = p.editor.Run(SlotCommand::Delete, {c.row, kTblColKind}, c.selection);
    EXPECT_EQ(at, (GridCell{c.cursor, kTblColKind})) << c.selection.first << ".." << c.selection.last;
    EXPECT_EQ(p.editor.Count(), c.count) << c.selection.first << ".." << c.selection.last;
    EXPECT_TRUE(p.Marked());
  }
}

TEST(TableEditor, DeleteAllAndClearAllAskFirst) {
  Page p(2, {{kStepClock, kHour}});
  p.Put(7, {{kStepClock, kHour}, {kStepSunrisePlus, 0}});
  // A no to each question leaves both tables alone.
  p.prompter.yes = false;
  p.editor.Run(SlotCommand::DeleteAll, {1, 0}, {1, 1});
  p.editor.Run(SlotCommand::ClearAll, {1, 0}, {1, 1});
  EXPECT_EQ(p.editor.Count(), 1);
  EXPECT_FALSE(p.state.FileModified);

  p.prompter.yes = true;
  // DeleteAll empties only the chosen table, and table 7 keeps its 2 steps.
  p.editor.Run(SlotCommand::DeleteAll, {1, 0}, {1, 1});
  EXPECT_EQ(p.editor.Count(), 0);
  EXPECT_EQ(CountSteps(*p.data, 7), 2);
  p.Unmark();
  // ClearAll empties every table and queues each of them for sending.
  p.editor.Run(SlotCommand::ClearAll, {1, 0}, {1, 1});
  EXPECT_EQ(CountSteps(*p.data, 7), 0);
  EXPECT_TRUE(p.Marked());
  for (const TimeTable& t : p.data->Tables) EXPECT_TRUE(t.SendPending);
  std::vector<std::string> asked;
  // Both questions were asked with an empty caption, in the order the commands ran.
  for (const auto& s : p.prompter.shown) asked.push_back(s.text + "|" + s.caption);
  EXPECT_EQ(asked, (std::vector<std::string>{"全ステップを削除しますか？|", "全ての時間表をクリアしますか？|",
                                             "全ステップを削除しますか？|", "全ての時間表をクリアしますか？|"}));
  // Each command is one undo step: the first undo brings table 7 back, the second brings back
  // table 2's step.
  ASSERT_TRUE(p.edits.Undo());
  EXPECT_EQ(CountSteps(*p.data, 7), 2);
  ASSERT_TRUE(p.edits.Undo());
  EXPECT_EQ(p.editor.Count(), 1);
}

TEST(TableEditor, SortKeepsTheCursorOnItsStepAndMarksNothing) {
  Page p(2, {{kStepClock, 9 * kHour}, {kStepClock, 8 * kHour}, {kStepSunsetPlus, 600}});
  // The sunset step sorts first and the clock steps follow by time, so the cursor follows its
  // 09:00:00 step from row 1 to row 3.
  EXPECT_EQ(p.editor.Run(SlotCommand::Sort, {1, kTblColTime}, {1, 1}), (GridCell{3, kTblColTime}));
  EXPECT_EQ(p.Cell(1, kTblColKind), "日没 +");
  EXPECT_EQ(p.Cell(3, kTblColTime), "09:00:00");
  // The sort marks nothing, yet it can still be undone.
  EXPECT_FALSE(p.state.FileModified || p.state.DeviceModified);
  ASSERT_TRUE(p.edits.Undo());
  EXPECT_EQ(p.Cell(1, kTblColTime), "09:00:00");
}

TEST(TableEditor, ShiftTimes) {
  struct Case {
    const char* name;
    std::optional<std::string> answer;
    int row;
    std::vector<const char*> times;  // rows 1..4 afterwards
    bool beep;
    bool marked;
  };
  // Only clock steps from the cursor row down are shifted, while sunrise and sunset offsets keep
  // their times. A sum past the day is held at 23:59:59, and one below zero at 00:00:00 (00:30:00
  // - 01:00:00). A shift of 25 hours beeps and changes nothing, and an empty answer or a cancel
  // changes nothing silently.
  const Case cases[] = {
      {"back an hour from row 1", "-01:00:00", 1, {"00:00:00", "00:10:00", "11:00:00", "00:20:00"}, false, true},
      {"no sign is forward", "01:00:00", 1, {"01:30:00", "00:10:00", "13:00:00", "00:20:00"}, false, true},
      {"from row 3 only", "+00:00:30", 3, {"00:30:00", "00:10:00", "12:00:30", "00:20:00"}, false, true},
      {"held at the end of the day", "+23:00:00", 1, {"23:30:00", "00:10:00", "23:59:59", "00:20:00"}, false,
       true},
      {"25 hours are refused", "+25:00:00", 1, {"00:30:00", "00:10:00", "12:00:00", "00:20:00"}, true, false},
      {"an empty answer", "", 1, {"00:30:00", "00:10:00", "12:00:00", "00:20:00"}, false, false},
      {"cancelled", std::nullopt, 1, {"00:30:00", "00:10:00", "12:00:00", "00:20:00"}, false, false},
  };
  for (const Case& c : cases) {
    Page p(2, {{kStepClock, 1800}, {kStepSunrisePlus, 600}, {kStepClock, 12 * kHour}, {kStepSunsetMinus, 1200}});
    p.prompter.input = c.answer;
    p.editor.Run(SlotCommand::Shift, {c.row, kTblColTime}, {c.row, c.row});
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(p.Cell(r, kTblColTime), c.times[r - 1]) << c.name << " row " << r;
    EXPECT_EQ(p.prompter.beeps, c.beep ? 1 : 0) << c.name;
    EXPECT_EQ(p.Marked(), c.marked) << c.name;
    // Exactly one input box is shown per case, even when the answer is refused.
    ASSERT_EQ(p.prompter.shown.size(), 1u);
    EXPECT_EQ(p.prompter.shown[0].caption, kShiftCaption);
    EXPECT_EQ(p.prompter.shown[0].initial, "+00:00:00");
  }
}

TEST(TableEditor, CopyFromAnotherTable) {
  struct Case {
    std::optional<std::string> answer;
    const char* error;  // empty: none
    int count;          // steps of the chosen table afterwards
    bool marked;
  };
  // Answers are table numbers from 1 to 32. "6" replaces table 2's step with table 5's two steps,
  // while "3" names table 2 itself. "33", "0" and "x" bring the error message, and an empty answer
  // or a cancel does nothing.
  const Case cases[] = {
      {"6", "", 2, true},           {"3", "", 1, true},  // onto itself: unchanged, but marked
      {"33", kBadTableNoText, 1, false}, {"0", kBadTableNoText, 1, false},
      {"x", kBadTableNoText, 1, false},  {"", "", 1, false},
      {std::nullopt, "", 1, false},
  };
  for (const Case& c : cases) {
    const std::string name = c.answer.value_or("(cancel)");
    Page p(2, {{kStepClock, kHour}});
    p.Put(5, {{kStepClock, 9 * kHour}, {kStepSunrisePlus, 0}});
    p.prompter.input = c.answer;
    p.editor.Run(SlotCommand::CopyFrom, {1, kTblColNumber}, {1, 1});
    EXPECT_EQ(p.prompter.shown[0].text, "コピー元の時間表No.(1～32)を入力してください") << name;
    // A second message, when one is shown, is the error.
    EXPECT_EQ(p.prompter.shown.size() > 1 ? p.prompter.shown[1].text : "", c.error) << name;
    EXPECT_EQ(p.editor.Count(), c.count) << name;
    EXPECT_EQ(p.Marked(), c.marked) << name;
  }
  // The copy is put in order, the cursor staying on its step; one undo gives the table back.
  Page p(2, {{kStepClock, kHour}});
  p.Put(5, {{kStepClock, 9 * kHour}, {kStepSunrisePlus, 0}});
  p.prompter.input = "6";
  // After the copy is sorted, the sunrise step comes first, and the cursor's 09:00:00 step
  // (comment c0) moves to row 2.
  EXPECT_EQ(p.editor.Run(SlotCommand::CopyFrom, {1, kTblColTime}, {1, 1}).row, 2);
  EXPECT_EQ(p.Cell(1, kTblColKind), "日出 +");
  EXPECT_EQ(p.step(2).Comment, "c0");
  ASSERT_TRUE(p.edits.Undo());
  EXPECT_EQ(p.Cell(1, kTblColTime), "01:00:00");
  EXPECT_EQ(p.editor.Count(), 1);
}

TEST(TableEditor, FindTheTableOfADate) {
  Page p(-1);
  SchItem& e = p.data->Schedule[0];
  // Schedule entry 0 covers a span of dates and points at table 4, whose steps are out of order.
  e = CommitSchDate(e, kSchColStart, "2024/04/01").entry;
  e = CommitSchDate(e, kSchColEnd, "2024/04/30").entry;
  e.WeekdayMask = 0x7F;
  e.TableNo = 4;
  p.Put(4, {{kStepClock, 9 * kHour}, {kStepClock, 8 * kHour}});

  struct Case {
    const char* text;
    bool searched;
    int table;
    const char* status;
    const char* error;
    bool beep;
  };
  // A date inside the entry chooses table 4 and reports it counted from 1. A date outside it beeps
  // and leaves table 2 chosen. A date that does not parse shows an error, runs no search and
  // returns table -1.
  const Case cases[] = {
      {"2024/04/15", true, 4, "発見:5", "", false},
      {"2024/05/15", true, 2, "見つかりません", "", true},
      {"2024/13/01", false, 2, "", "不正な日付です", false},
      {"    /  /  ", false, 2, "", "不正な日付です", false},
  };
  for (const Case& c : cases) {
    // Reset before each case, so an expected table 2 means the choice was left unchanged.
    p.state.CurTableIndex = 2;
    p.prompter.shown.clear();
    p.prompter.beeps = 0;
    const FindResult r = p.editor.Find(c.text);
    EXPECT_EQ(r.searched, c.searched) << c.text;
    EXPECT_EQ(p.state.CurTableIndex, c.table) << c.text;
    EXPECT_EQ(r.table, c.searched ? c.table : -1) << c.text;
    EXPECT_EQ(r.status, c.status) << c.text;
    EXPECT_EQ(p.prompter.shown.empty() ? "" : p.prompter.shown[0].text, c.error) << c.text;
    EXPECT_EQ(p.prompter.beeps, c.beep ? 1 : 0) << c.text;
  }
  // The table found is put in order without a mark.
  EXPECT_EQ(p.data->Tables[4].Steps[0].Time, 8 * kHour);
  EXPECT_FALSE(p.state.FileModified);
}

TEST(TableEditor, PuttingInOrderOnlyWhenItIsDue) {
  Page p(2, {{kStepClock, 9 * kHour}, {kStepClock, 8 * kHour}, {kStepClock, 7 * kHour}});
  // Hidden page, or none chosen: nothing is touched.
  EXPECT_EQ(p.editor.Refresh(true, false, 1), 1);
  EXPECT_EQ(p.step(1).Time, 9 * kHour);
  // Shown, without normalising: the steps keep their places and the row.
  EXPECT_EQ(p.editor.Refresh(false, true, 2), 2);
  EXPECT_EQ(p.step(1).Time, 9 * kHour);
  // Shown, normalising: sorted, the row following its step; no mark, no undo.
  EXPECT_EQ(p.editor.Refresh(true, true, 1), 3);
  EXPECT_EQ(p.step(1).Time, 7 * kHour);
  EXPECT_FALSE(p.state.FileModified);
  EXPECT_FALSE(p.edits.CanUndo());
  // Choosing a table sorts it too; the cursor goes with the first step.
  p.Put(6, {{kStepClock, 5 * kHour}, {kStepClock, 4 * kHour}});
  // Row 1's 05:00:00 step sorts to row 2, and the cursor row follows it.
  EXPECT_EQ(p.editor.Choose(6), 2);
  EXPECT_EQ(p.editor.Count(), 2);
  EXPECT_EQ(p.step(1).Time, 4 * kHour);
  // With no table chosen the cursor goes to row 1, and RowCount is 0 + 2 = 2.
  EXPECT_EQ(p.editor.Choose(-1), 1);
  EXPECT_EQ(p.editor.RowCount(), 2);
  EXPECT_FALSE(p.state.FileModified);
}

}  // namespace
}  // namespace varnel
