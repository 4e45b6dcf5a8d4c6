/*
 * Implements the time table page's cell rules on top of SlotListEditor: which columns open a pick
 * list or a text editor, what each editor starts with, and how a commit becomes a change through
 * ChangeSlot or ChangeList under a step name before the current cell moves on. Input that is
 * refused goes to the Prompter and leaves the cell where it was. Find turns a typed date into the
 * table the schedule runs on that date and chooses that table.
 */
#include "core/session/table_editor.h"

#include "core/calendar/schedule_resolution.h"
#include "core/data/date_text.h"
#include "core/data/pattern_ops.h"
#include "core/data/table_ops.h"
#include "core/text/text_utils.h"

namespace varnel {

namespace {

constexpr const char* kKindStepName = "種別の選択";
constexpr const char* kTimeStepName = "時刻の入力";
constexpr const char* kPatternStepName = "パターンの選択";

// The cell one column to the right in the same row, where the cursor goes after a pick that
// changed the step.
GridCell Right(GridCell c) { return {c.row, c.col + 1}; }

}  // namespace

const char* StepKindItem(int index) {
  // An index outside the list gives the empty text instead of reading past kStepKindNames.
  return index >= 0 && index < kStepKindChoices ? kStepKindNames[index].text : "";
}

uint8_t StepKindOfIndex(int index) {
  return index >= 0 && index < kStepKindChoices ? kStepKindNames[index].code : kStepUnset;
}

// Linear search, so the first entry with a matching code wins.
int StepKindIndex(uint8_t kind) {
  for (int i = 0; i < kStepKindChoices; ++i) {
    if (kStepKindNames[i].code == kind) return i;
  }
  return -1;
}

bool TblRowEditable(int table, int row) {
  // Rows are 1-based: row 1 is Steps[0] and row kStepCount is the last step. Row 0 and anything
  // past kStepCount are excluded.
  return table >= 0 && table < kTableCount && row >= 1 && row <= kStepCount;
}

PickChoices TblPatternChoices(const DeviceData& data, int table, int row) {
  PickChoices c;
  // -1 equals no pattern number, so a row that cannot be edited marks no item.
  const int own = TblRowEditable(table, row) ? data.Tables[table].Steps[row - 1].PatternNo : -1;
  for (int n = 0; n < kPatternCount; ++n) {
    // Patterns without records are left out. List indices therefore differ from pattern numbers,
    // and CommitChoice rebuilds this same list to map an index back to its item.
    if (CountRecords(data, n) == 0) continue;
    c.Add(std::to_string(n + 1), n == own);
  }
  return c;
}

std::string TableRules::CopyFromPrompt() {
  return "コピー元の時間表No.(1～" + std::to_string(kTableCount) + ")を入力してください";
}

CellEditorKind TableEditor::EditorKind(GridCell at) const {
  if (!RowEditable(at.row)) return CellEditorKind::None;
  switch (at.col) {
    case kTblColKind:
    case kTblColPattern:
      return CellEditorKind::PickList;
    case kTblColTime:
    case kTblColComment:
      return CellEditorKind::Text;
    default:
      return CellEditorKind::None;
  }
}

CellEditor TableEditor::OpenEditor(GridCell at) {
  CellEditor e;
  e.kind = EditorKind(at);
  // When SlotAt yields no step, the editor comes back with only its kind set.
  const TblStep* step = SlotAt(at.row);
  if (!step) return e;
  switch (at.col) {
    case kTblColKind:
      e.name = "SelTypeComboBox";
      // Marks the step's current kind. A kind outside the list gives -1, which marks no item.
      for (int i = 0; i < kStepKindChoices; ++i) e.choices.Add(StepKindItem(i), i == StepKindIndex(step->Kind));
      break;
    case kTblColPattern:
      e.name = "SelPatternComboBox";
      e.choices = TblPatternChoices(data(), table(), at.row);
      break;
    case kTblColTime:
      e.mask = kTblTimeMask;
      e.text = SecondsToText(step->Time);
      break;
    case kTblColComment:
      e.text = step->Comment;
      break;
    default:
      break;
  }
  return e;
}

GridCell TableEditor::CommitText(GridCell at, const std::string& text) {
  // Any column without a text editor returns the cell unchanged.
  if (EditorKind(at) != CellEditorKind::Text) return at;
  if (at.col == kTblColComment) return CommitComment(at, text);
  // A time typed up to a point reads with zeros for the places left.
  const auto typed = TypedSoFar(text, ":");
  // A time typed only in part is refused with kPartTimeText, and the step keeps its old time.
  if (!typed) {
    prompter_.Refuse(kPartTimeText);
    return at;
  }
  const int32_t seconds = ReadTimeText(*typed);
  // A negative value or one past TableTraits::kLastSecond is refused, and nothing changes.
  if (seconds < 0 || seconds > TableTraits::kLastSecond) {
    prompter_.Refuse(kLastTimeOfDayText);
    return at;
  }
  ChangeSlot(at.row, kTimeStepName, [&](TblStep& s) {
    s.Time = seconds;
    // Typing a time into an unset step also sets its kind to kStepClock.
    if (s.Kind == kStepUnset) s.Kind = kStepClock;
  });
  // After a time, the cursor moves to the pattern column.
  return {at.row, kTblColPattern};
}

GridCell TableEditor::CommitChoice(GridCell at, int index) {
  if (at.col == kTblColKind) return KindChosen(at, index);
  if (at.col != kTblColPattern) return at;
  // An index outside the rebuilt list gives no item, and the cell stays.
  const auto item = TblPatternChoices(data(), table(), at.row).At(index);
  return item ? PatternChosen(at, *item) : at;
}

GridCell TableEditor::KindChosen(GridCell at, int index) {
  // No choice (a list closed without one) changes nothing.
  if (index < 0 || index >= kStepKindChoices) return at;
  const uint8_t kind = StepKindOfIndex(index);
  if (kind == kStepUnset && RowEditable(at.row)) {
    // An unset step is a free slot, which ends the table on the device and
    // in a file: the steps after it move up, and the empty row for a new
    // step follows the last one.
    ChangeList(kKindStepName, [&](DeviceData& d) { DeleteSteps(d, table(), at.row - 1, 1); });
    return at;
  }
  // The time goes back to 0 even when the same kind is chosen again.
  const bool done = ChangeSlot(at.row, kKindStepName, [&](TblStep& s) {
    s.Kind = kind;
    s.Time = 0;
  });
  // The cursor moves right only when ChangeSlot reports that it made the change.
  return done ? Right(at) : at;
}

GridCell TableEditor::PatternChosen(GridCell at, const std::string& text) {
  // Takes the number before any ':' and stores it 0-based: the item "7" gives PatternNo 6.
  const auto n = ParseWholeNumber(SplitHead(text, ":"));
  if (!n || *n < 1 || *n > kPatternCount) return at;
  const bool done =
      ChangeSlot(at.row, kPatternStepName, [&](TblStep& s) { s.PatternNo = static_cast<int16_t>(*n - 1); });
  return done ? Right(at) : at;
}

GridCell TableEditor::DeleteKey(GridCell at, RowRange selection) {
  // Delete on the time, pattern or comment column does nothing here.
  if (at.col != kTblColNumber && at.col != kTblColKind) return at;
  return Run(SlotCommand::Delete, at, selection);
}

FindResult TableEditor::Find(const std::string& text) {
  FindResult r;
  DateValue date = 0;
  // Text that is no date throws DateConvertError. r.searched then stays false and nothing changes.
  try {
    date = ParseDateTimeText(text);
  } catch (const DateConvertError&) {
    prompter_.ShowError(kBadDateText);
    return r;
  }
  r.searched = true;
  const int n = FindTableForDate(edits_.data().Schedule, date);
  // Any index outside 0..kTableCount-1, a negative one included, counts as not found.
  if (n < 0 || n >= kTableCount) {
    // The table shown stays, so the operator keeps what was on the screen.
    prompter_.Refuse(kNotFoundText);
    r.table = table();
    r.row = 0;
    r.status = kNotFoundText;
    return r;
  }
  r.table = n;
  r.row = Choose(n);
  // The status shows the table number 1-based: index 4 gives "発見:5".
  r.status = kFoundPrefix + std::to_string(n + 1);
  return r;
}

}  // namespace varnel
