/*
 * Tests PatternEditor on a bench page that seeds one pattern and chooses it. Covers typed times,
 * the target pick list, contact and serial parameters, comments, the delete key, command enabling,
 * shift, paste, delete, copy-from, clear-all, the byte assistant, the parameter counter and
 * choosing a pattern. Each case builds a fresh Page, so no case sees another's state. Marked()
 * reports the pending-change mark, which also sets the pattern's SendPending.
 */
#include "core/session/pattern_editor.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/data/pattern_ops.h"
#include "core/session/grid_cells.h"
#include "tests/core/session/editor_page.h"

namespace varnel {
namespace {

// One record to seed: target, time in seconds and parameter bytes.
struct Rec {
  uint8_t target;
  int32_t time;
  ParamBytes params{};
};

// Byte 0 holds the count and the bytes follow, so Serial({0x0D}) is {1, 0x0D, 0, …}.
ParamBytes Serial(std::initializer_list<uint8_t> bytes) {
  ParamBytes p{};
  p[0] = static_cast<uint8_t>(bytes.size());
  int i = 1;
  for (uint8_t b : bytes) p[i++] = b;
  return p;
}

// Rows are 1-based on top of 0-based records, and the current pattern comes from
// state.CurPatternIndex.
struct Page : test::EditorBench {
  PatternEditor editor{edits, prompter};

  // Pattern n (0-based) holds the records in this order, and is the chosen one.
  explicit Page(int n = 1, std::vector<Rec> recs = {}) {
    // Each seeded record gets the comment "c" plus its index, so a cleared or kept comment can be
    // told apart.
    for (size_t i = 0; i < recs.size(); ++i) {
      PtnRec& r = data->Patterns[n].Records[i];
      r.Target = recs[i].target;
      r.Time = recs[i].time;
      r.Params = recs[i].params;
      r.Comment = "c" + std::to_string(i);
    }
    state.CurPatternIndex = n;
  }
  // Row 1 is Records[0].
  PtnRec& rec(int row) { return data->Patterns[state.CurPatternIndex].Records[row - 1]; }
  // The text the grid shows for a cell of the current pattern.
  std::string Cell(int row, int col) { return PatternCell(*data, state.CurPatternIndex, row, col).text; }
  GridCell Type(GridCell at, const std::string& text) { return test::TypeInto(editor, at, text); }
};

TEST(PatternEditor, TypedTimes) {
  struct Case {
    const char* name;
    std::vector<Rec> recs;
    const char* text;
    uint8_t target;  // of row 1 afterwards
    int32_t time;
    GridCell cursor;
    bool beep;
  };
  // Times are typed into a "--:MM:SS" mask. 99:59 is 5999 seconds and a seconds value of 60 is
  // refused. Trailing blanks are accepted, but a blank before typed digits is not. An accepted
  // time moves the cursor to the target column and gives an empty row target 0. A refused one
  // beeps and leaves the cursor in the time column.
  const Case cases[] = {
      {"--:05:30 into the empty row", {}, "--:05:30", 0, 330, {1, kPtnColTarget}, false},
      {"--:99:59 is the last second", {}, "--:99:59", 0, 5999, {1, kPtnColTarget}, false},
      {"--:99:60 is refused", {}, "--:99:60", kTargetEmpty, 0, {1, kPtnColTime}, true},
      {"typed up to the seconds", {}, "--:05:  ", 0, 300, {1, kPtnColTarget}, false},
      {"a gap before what was typed is refused", {}, "--:0 :30", kTargetEmpty, 0, {1, kPtnColTime}, true},
      {"a used record keeps its target", {{kTargetSer1, 10, Serial({0x0D})}}, "--:01:00", kTargetSer1, 60,
       {1, kPtnColTarget}, false},
  };
  for (const Case& c : cases) {
    Page p(1, c.recs);
    EXPECT_EQ(p.Type({1, kPtnColTime}, c.text), c.cursor) << c.name;
    EXPECT_EQ(p.rec(1).Target, c.target) << c.name;
    // A refusal keeps the seeded time; an empty row's time is 0 either way.
    EXPECT_EQ(p.rec(1).Time, c.recs.empty() ? c.time : (c.beep ? c.recs[0].time : c.time)) << c.name;
    EXPECT_EQ(p.prompter.beeps, c.beep ? 1 : 0) << c.name;
    // Only an accepted time marks the pattern, and SendPending follows the mark.
    EXPECT_EQ(p.Marked(), !c.beep && c.cursor.col == kPtnColTarget) << c.name;
    EXPECT_EQ(p.data->Patterns[1].SendPending, p.Marked()) << c.name;
  }
  // A record with target 0 shows its time but no target name.
  Page p;
  p.Type({1, kPtnColTime}, "--:05:30");
  EXPECT_EQ(p.Cell(1, kPtnColTime), "--:05:30");
  EXPECT_EQ(p.Cell(1, kPtnColTarget), "");
  EXPECT_EQ(p.editor.RowCount(), 3);
}

TEST(PatternEditor, LeavingAnEditorUntouched) {
  Page p;
  // An empty row opens as "--:00:00"; committing that text still stores a record with target 0 and
  // time 0.
  const std::string text = p.editor.OpenEditor({1, kPtnColTime}).text;
  EXPECT_EQ(text, "--:00:00");
  p.editor.CommitText({1, kPtnColTime}, text);
  EXPECT_EQ(p.rec(1).Target, 0);
  EXPECT_EQ(p.rec(1).Time, 0);
  // Stored again unchanged: marked, but no undo step.
  p.Unmark();
  const int steps = p.edits.UndoSteps();
  const std::string same = p.editor.OpenEditor({1, kPtnColTime}).text;
  p.editor.CommitText({1, kPtnColTime}, same);
  EXPECT_TRUE(p.Marked());
  EXPECT_EQ(p.edits.UndoSteps(), steps);
}

TEST(PatternEditor, TheTargetList) {
  Page p(1, {{kTargetSer1, 0, Serial({1, 2, 3})}});
  // Three targets, with the Ser1 record's target selected at index 1.
  const PickChoices choices = PtnTargetChoices(*p.data, 1, 1);
  EXPECT_EQ(choices.items, (std::vector<std::string>{"接点出力", "シリアル1送出", "シリアル2送出"}));
  EXPECT_EQ(choices.selected, 1);

  struct Case {
    const char* text;
    uint8_t target;
    const char* param_shown;
  };
  // Any choice clears the parameters and moves to the parameter column. A contact target shows
  // blank groups of four, a serial one shows nothing, and unknown text stores target 0.
  const Case cases[] = {
      {"接点出力", kTargetContact, "____ ____ ____ ____"},
      {"シリアル2送出", kTargetSer2, ""},
      {"no such target", 0, ""},
  };
  for (const Case& c : cases) {
    Page q(1, {{kTargetSer1, 0, Serial({1, 2, 3})}});
    EXPECT_EQ(q.editor.TargetChosen({1, kPtnColTarget}, c.text), (GridCell{1, kPtnColParam})) << c.text;
    EXPECT_EQ(q.rec(1).Target, c.target) << c.text;
    EXPECT_EQ(q.rec(1).Params, ParamBytes{}) << c.text;
    EXPECT_EQ(q.Cell(1, kPtnColParam), c.param_shown) << c.text;
    EXPECT_TRUE(q.Marked()) << c.text;
  }
}

TEST(PatternEditor, ContactParameters) {
  Page p(1, {{kTargetContact, 0}});
  const CellEditor editor = p.editor.OpenEditor({1, kPtnColParam});
  // The contact editor has sixteen positions under a mask. Worked: "o_x_p" stores o→1, _→0, x→2,
  // _→0, p→4, shown upper-cased in groups of four.
  EXPECT_EQ(editor.text, "________________");
  EXPECT_EQ(editor.mask, kContactParamMask);
  EXPECT_EQ(p.editor.param_editing(), ParamEditing::Contact);
  p.editor.CommitText({1, kPtnColParam}, "o_x_p");
  // Closing the editor ends the contact parameter mode.
  p.editor.EditorClosed();
  EXPECT_EQ(p.editor.param_editing(), ParamEditing::None);
  const ParamBytes want{1, 0, 2, 0, 4};
  EXPECT_EQ(p.rec(1).Params, want);
  EXPECT_EQ(p.Cell(1, kPtnColParam), "O_X_ P___ ____ ____");
  EXPECT_TRUE(p.Marked());
}

TEST(PatternEditor, SerialParameters) {
  struct Case {
    const char* name;
    const char* text;
    ParamBytes stored;
    const char* error;  // nullptr: none
  };
  const ParamBytes before = Serial({0x41});
  // A quoted run plus a hex byte stores count 3 with P, 1, CR. Text that cannot be read zeroes the
  // bytes with an error. Sixteen bytes is over the limit of 15, so the earlier bytes stay, with
  // their own message. Every case marks.
  const Case cases[] = {
      {"bytes and a quoted run", "\"P1\",0x0D", Serial({'P', '1', 0x0D}), nullptr},
      {"no valid text: zeroed, with its message", "0xZZ", ParamBytes{}, "不正な書式です"},
      {"16 bytes: kept as they were", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", before,
       "バイト数が15を超えています"},
  };
  for (const Case& c : cases) {
    Page p(1, {{kTargetSer1, 0, before}});
    p.Unmark();
    const CellEditor editor = p.editor.OpenEditor({1, kPtnColParam});
    // The stored byte 0x41 opens as a quoted run, with no mask and up to 1024 characters.
    EXPECT_EQ(editor.text, "\"A\"") << c.name;
    EXPECT_EQ(editor.mask, "") << c.name;
    EXPECT_EQ(editor.max_length, 1024) << c.name;
    EXPECT_EQ(p.editor.param_editing(), ParamEditing::Serial) << c.name;
    p.editor.CommitText({1, kPtnColParam}, c.text);
    EXPECT_EQ(p.rec(1).Params, c.stored) << c.name;
    EXPECT_EQ(p.prompter.Count("error"), c.error ? 1 : 0) << c.name;
    if (c.error) {
      EXPECT_EQ(p.prompter.shown.back().text, c.error) << c.name;
    }
    EXPECT_TRUE(p.Marked()) << c.name;  // in every case
  }
  // A record with no target yet: marked, nothing stored.
  Page q(1, {{0, 60}});
  q.Type({1, kPtnColParam}, "abc");
  EXPECT_EQ(q.rec(1).Params, ParamBytes{});
  EXPECT_TRUE(q.Marked());
}

TEST(PatternEditor, Comments) {
  Page p(1, {{kTargetContact, 0}});
  p.Type({1, kPtnColComment}, "照明");
  EXPECT_EQ(p.rec(1).Comment, "照明");
  p.Unmark();
  // Row 2 is the empty row past the one record. A comment typed there is not stored and is no file
  // change.
  p.Type({2, kPtnColComment}, "メモ");
  EXPECT_EQ(p.rec(2).Comment, "");
  EXPECT_FALSE(p.state.FileModified);
}

TEST(PatternEditor, TheDeleteKey) {
  // Delete in the parameter column clears it without asking.
  Page p(1, {{kTargetSer1, 0, Serial({1})}, {kTargetContact, 5}, {kTargetContact, 9}});
  // The second argument is the selected row range. The parameter column clears without a prompt
  // and names its undo step.
  p.editor.DeleteKey({1, kPtnColParam}, {1, 1});
  EXPECT_EQ(p.rec(1).Params, ParamBytes{});
  EXPECT_TRUE(p.Marked());
  EXPECT_TRUE(p.prompter.shown.empty());
  EXPECT_EQ(p.edits.UndoName(), "パラメータの消去");
  // Columns 2 and 4 ignore it; columns 0 and 1 delete the selected records.
  EXPECT_EQ(p.editor.DeleteKey({2, kPtnColComment}, {2, 2}), (GridCell{2, kPtnColComment}));
  EXPECT_EQ(p.editor.Count(), 3);
  p.editor.DeleteKey({2, kPtnColTime}, {2, 3});
  EXPECT_EQ(p.editor.Count(), 1);
  // The target column opens its pick list.
  EXPECT_EQ(p.editor.EditorKind({1, kPtnColTarget}), CellEditorKind::PickList);
}

TEST(PatternEditor, Enabling) {
  Page p(1, {{kTargetContact, 0}, {kTargetSer2, 10, Serial({1})}});
  struct Case {
    SlotCommand c;
    int row;
    bool enabled;
  };
  const Case cases[] = {
      {SlotCommand::Copy, 1, true},        {SlotCommand::Copy, 3, false},
      {SlotCommand::Paste, 1, false},      {SlotCommand::Delete, 3, false},
      {SlotCommand::DeleteAll, 3, true},   {SlotCommand::ClearAll, 0, true},
      {SlotCommand::Sort, 1, true},        {SlotCommand::Shift, 3, true},
      {SlotCommand::CopyFrom, 3, true},    {SlotCommand::CopyFrom, 51, false},
      {SlotCommand::ParamInput, 1, false}, {SlotCommand::ParamInput, 2, true},
      {SlotCommand::ParamInput, 3, false}, {SlotCommand::TestRun, 2, true},
      {SlotCommand::TestRun, 3, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(p.editor.Enabled(c.c, c.row), c.enabled) << static_cast<int>(c.c) << " row " << c.row;
  }
  p.editor.Run(SlotCommand::Copy, {1, 0}, {1, 1});
  EXPECT_TRUE(p.editor.Enabled(SlotCommand::Paste, 3));
  // With no pattern chosen, Paste, CopyFrom and row editing are off, but ClearAll stays on.
  p.state.CurPatternIndex = -1;
  EXPECT_FALSE(p.editor.Enabled(SlotCommand::Paste, 1));
  EXPECT_FALSE(p.editor.Enabled(SlotCommand::CopyFrom, 1));
  EXPECT_TRUE(p.editor.Enabled(SlotCommand::ClearAll, 1));
  EXPECT_FALSE(p.editor.RowEditable(1));
}

TEST(PatternEditor, ShiftAndPaste) {
  Page p(1, {{kTargetContact, 60}, {kTargetContact, 120}});
  struct Case {
    const char* answer;
    int32_t first, second;
    bool beep;
  };
  // Every record shifts by the signed answer, held to 0–5999. A shift of 6000 seconds is refused
  // with a beep and no mark. Worked: +01:39:59 is 5999 s, so 60 + 5999 and 120 + 5999 are both
  // held at 5999.
  const Case cases[] = {
      {"+00:01:00", 120, 180, false},
      {"-00:05:00", 0, 0, false},       // held at 0
      {"+01:40:00", 60, 120, true},     // 6000 seconds: refused
      {"+01:39:59", 5999, 5999, false},  // held at 5999
  };
  for (const Case& c : cases) {
    Page q(1, {{kTargetContact, 60}, {kTargetContact, 120}});
    q.prompter.input = c.answer;
    q.editor.Run(SlotCommand::Shift, {1, kPtnColTime}, {1, 1});
    EXPECT_EQ(q.rec(1).Time, c.first) << c.answer;
    EXPECT_EQ(q.rec(2).Time, c.second) << c.answer;
    EXPECT_EQ(q.prompter.beeps, c.beep ? 1 : 0) << c.answer;
    EXPECT_EQ(q.Marked(), !c.beep) << c.answer;
    EXPECT_EQ(q.prompter.shown.back().initial, "+00:00:00");
  }
  // Paste starts at the clipboard's last time, shown with hours.
  p.editor.Run(SlotCommand::Copy, {1, 0}, {1, 2});
  p.prompter.input = "00:10:00";
  p.editor.Run(SlotCommand::Paste, {3, 0}, {3, 3});
  EXPECT_EQ(p.prompter.shown.back().initial, "00:02:00");
  EXPECT_EQ(p.editor.Count(), 4);
  EXPECT_EQ(p.rec(3).Time, 600);
  EXPECT_EQ(p.rec(4).Time, 660);
}

TEST(PatternEditor, DeleteCopyFromAndClearAll) {
  Page p(1, {{kTargetContact, 10}, {kTargetContact, 20}, {kTargetContact, 30}});
  // Deleting the last records moves the cursor above them.
  EXPECT_EQ(p.editor.Run(SlotCommand::Delete, {2, 0}, {2, 3}).row, 1);
  EXPECT_EQ(p.editor.Count(), 1);

  struct Case {
    std::optional<std::string> answer;
    bool error;
    int count;
  };
  // A cancel or empty answer does nothing. 51, a non-number and 0 are refused with an error. "3"
  // replaces the records with those of pattern index 2, put in time order.
  const Case cases[] = {
      {std::nullopt, false, 1}, {"", false, 1}, {"51", true, 1}, {"x", true, 1}, {"0", true, 1}, {"3", false, 2},
  };
  for (const Case& c : cases) {
    Page q(1, {{kTargetContact, 10}});
    q.data->Patterns[2].Records[0] = {};
    q.data->Patterns[2].Records[0].Target = kTargetSer1;
    q.data->Patterns[2].Records[0].Time = 5;
    q.data->Patterns[2].Records[1].Target = kTargetSer1;
    q.data->Patterns[2].Records[1].Time = 1;
    q.prompter.input = c.answer;
    q.editor.Run(SlotCommand::CopyFrom, {1, 0}, {1, 1});
    EXPECT_EQ(q.prompter.Count("error"), c.error ? 1 : 0) << c.answer.value_or("cancel");
    if (c.error) {
      EXPECT_EQ(q.prompter.shown.back().text, "不正なNo.です");
    }
    EXPECT_EQ(q.editor.Count(), c.count) << c.answer.value_or("cancel");
    if (c.count == 2) {
      EXPECT_EQ(q.rec(1).Time, 1);  // put in order
    }
  }

  Page all(1, {{kTargetContact, 10}});
  all.data->Patterns[30].Records[0].Target = kTargetContact;
  all.prompter.yes = false;
  all.editor.Run(SlotCommand::ClearAll, {1, 0}, {1, 1});
  EXPECT_EQ(CountRecords(*all.data, 30), 1);
  all.prompter.yes = true;
  all.editor.Run(SlotCommand::ClearAll, {1, 0}, {1, 1});
  EXPECT_EQ(all.prompter.shown.back().text, "全てのパターンをクリアしますか？");
  EXPECT_EQ(CountRecords(*all.data, 30), 0);
  EXPECT_TRUE(all.data->Patterns[0].SendPending && all.data->Patterns[49].SendPending);
  ASSERT_TRUE(all.edits.Undo());
  EXPECT_EQ(CountRecords(*all.data, 30), 1);
}

TEST(PatternEditor, TheAssistant) {
  Page p(1, {{kTargetSer1, 0, Serial({0x0D})}, {kTargetContact, 5}});
  // Only a serial record gives assistant text, its bytes in hex.
  EXPECT_EQ(p.editor.AssistantText(1), "0x0D");
  EXPECT_EQ(p.editor.AssistantText(2), std::nullopt);  // a contact record
  EXPECT_EQ(p.editor.AssistantText(3), std::nullopt);  // the empty row
  // Closed without OK: the bytes stay, the pattern is still marked.
  p.Unmark();
  // Closing without OK keeps the bytes but still marks the pattern.
  p.editor.AssistantClosed(1, std::nullopt);
  EXPECT_EQ(p.rec(1).Params, Serial({0x0D}));
  EXPECT_TRUE(p.Marked());
  p.editor.AssistantClosed(1, std::string("0x0D,0x0A"));
  EXPECT_EQ(p.rec(1).Params, Serial({0x0D, 0x0A}));
  // The assistant takes only what can be stored; the reasons name the limit.
  EXPECT_EQ(SerialParamRefusal("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"), "バイト数が15を超えています");
  EXPECT_EQ(SerialParamRefusal("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15"), std::nullopt);
  EXPECT_EQ(SerialParamRefusal("0xZZ"), "不正な書式です");
}

TEST(PatternEditor, ParamCounter) {
  struct Case {
    const char* name;
    ParamEditing editing;
    const char* text;
    int caret;
    bool all;
    const char* shown;
  };
  // Serial text counts bytes against 15, flags the excess, and reports a missing comma. Contact
  // text shows caret + 1, but the length when the caret is at the end or everything is selected,
  // and 1 when the text is empty. Without a parameter editor nothing is shown.
  const Case cases[] = {
      {"three bytes", ParamEditing::Serial, "1,2,3", 5, false, "3/15 バイト"},
      {"sixteen bytes", ParamEditing::Serial, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", 0, false,
       "16/15 バイト 超過!"},
      {"a missing comma", ParamEditing::Serial, "\"A\"0x0D", 0, false, "カンマが必要"},
      {"caret at the end", ParamEditing::Contact, "O_X", 3, false, "接点出力 3/16"},
      {"caret inside", ParamEditing::Contact, "O_X", 1, false, "接点出力 2/16"},
      {"all selected", ParamEditing::Contact, "O_X", 0, true, "接点出力 3/16"},
      {"caret at the sixteenth", ParamEditing::Contact, "________________", 15, false, "接点出力 16/16"},
      {"empty", ParamEditing::Contact, "", 0, false, "接点出力 1/16"},
      {"no parameter editor", ParamEditing::None, "x", 0, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParamCounterText(c.editing, c.text, c.caret, c.all), c.shown) << c.name;
  }
}

TEST(PatternEditor, ChoosingPutsThePatternInOrder) {
  Page p(1, {{kTargetContact, 30}, {kTargetContact, 10}});
  p.state.CurPatternIndex = -1;
  // Choosing sorts 30, 10 into 10, 30 and returns row 2, where row 1's record went. It is no file
  // change and leaves nothing to undo.
  EXPECT_EQ(p.editor.Choose(1), 2);  // the record of row 1 is now the second
  EXPECT_EQ(p.rec(1).Time, 10);
  EXPECT_FALSE(p.state.FileModified);
  EXPECT_FALSE(p.edits.CanUndo());
  // A refresh while the page is hidden touches nothing.
  p.rec(1).Time = 50;
  // This refresh returns row 1 and leaves the unsorted time 50 in place.
  EXPECT_EQ(p.editor.Refresh(true, false, 1), 1);
  EXPECT_EQ(p.rec(1).Time, 50);
}

}  // namespace
}  // namespace varnel
