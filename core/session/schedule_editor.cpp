/*
 * Turns the schedule page's grid gestures into schedule edits. CommitSchDate only parses and
 * checks a typed date, returning the entry to store or a reason for refusing it. ScheduleEditor
 * applies accepted dates, mark toggles, table choices and row commands, each as one named
 * EditSession::Change over the schedule scope. Each handler returns the cell the cursor goes to
 * next: one column right after a stored date or mark, or following a moved entry. Refusals go
 * through the Prompter, and the Clock gives the date a new editor starts with and the time an
 * inserted entry is stamped with.
 */
#include "core/session/schedule_editor.h"

#include <cmath>

#include "core/data/schedule_ops.h"
#include "core/data/table_ops.h"
#include "core/session/grid_cells.h"
#include "core/session/schedule_view.h"
#include "core/text/number_text.h"
#include "core/text/text_utils.h"

namespace varnel {

namespace {

// The step names passed to EditSession::Change, one for each kind of schedule edit.
constexpr const char* kDateStepName = "日付の入力";
constexpr const char* kMarkStepName = "曜日・祝日の設定";
constexpr const char* kTableStepName = "時間表の選択";
constexpr const char* kNoTableStepName = "時間表の解除";
constexpr const char* kInsertStepName = "項目の挿入";
constexpr const char* kDeleteStepName = "項目の削除";
constexpr const char* kDeleteAllStepName = "全ての項目の削除";
constexpr const char* kMoveStepName = "項目の移動";
constexpr const char* kSortStepName = "ソート";

// Year 0 stands for 'XXXX' (every year), -1 for a year that is no number.
int TypedYear(const std::string& part) {
  // One X or x anywhere in the four places makes the year every year; "0000" also reaches 0
  // through the number parse below.
  if (part.find_first_of("Xx") != std::string::npos) return 0;
  const auto n = ParseWholeNumber(part);
  return n ? *n : -1;
}

// A part that ParseWholeNumber does not take gives 0, which CommitSchDate treats as a missing
// month or day.
int TypedNumber(const std::string& part) {
  const auto n = ParseWholeNumber(part);
  return n ? *n : 0;
}

// Drops the fraction of a DateValue so that two times on one day compare as the same day.
long Day(DateValue v) { return static_cast<long>(std::trunc(v)); }

// Sets the kind and hands PutSchDates both date values together with their decoded year, month and
// day.
void StoreDates(SchItem& e, int32_t kind, DateValue start, DateValue end) {
  e.Kind = kind;
  const DateParts s = DecodeDate(start);
  const DateParts t = DecodeDate(end);
  PutSchDates(e, start, end, {s.Year, s.Month, s.Day}, {t.Year, t.Month, t.Day});
}

// The cell one column to the right, where the cursor goes after a stored date or mark.
GridCell Right(GridCell c) { return {c.row, c.col + 1}; }

// The same month and day in 2000, the year of every-year ranges.
DateValue InYear2000(DateValue v) {
  // 2000 is a leap year, so every month and day of any year exists in it: 2023/05/01 becomes
  // 2000/05/01, and a 29 February converts without error.
  const DateParts p = DecodeDate(v);
  return EncodeDate(2000, p.Month, p.Day);
}

}  // namespace

// Row 0 is the heading; rows 1..kSchItemCount show Schedule[row - 1].
bool SchRowSelectable(int row) { return row >= 1 && row <= kSchItemCount; }

SchDateResult CommitSchDate(const SchItem& entry, int col, const std::string& text) {
  // The text is laid out as "YYYY/MM/DD": the year at 0..3, the month at 5..6 and the day at 8..9.
  // A blank means an unfilled place, so the commit is ignored without a warning.
  if (!IsSchDateColumn(col) || text.find(' ') != std::string::npos) return {DateCommit::Ignored, entry, {}};
  const auto rejected = [&](const char* why) { return SchDateResult{DateCommit::Rejected, entry, why}; };
  const int year = TypedYear(text.substr(0, 4));
  const int month = text.size() > 5 ? TypedNumber(text.substr(5, 2)) : 0;
  const int day = text.size() > 8 ? TypedNumber(text.substr(8, 2)) : 0;
  // A year of -1, or a month or day of 0 (missing or no number), is no date.
  if (year < 0 || month == 0 || day == 0) return rejected(kSchNoSuchDateText);
  // Year 0 (every year) passes; a numeric year outside the device's range is refused.
  if (year >= 1 && (year < kDeviceFirstYear || year > kDeviceLastYear)) return rejected(kSchYearRangeText);
  const int32_t kind = year < 1 ? kSchEveryYear : kSchDated;
  // Every-year dates are encoded in 2000; for example, "XXXX/05/01" becomes 2000/05/01 with the
  // kind set to every year.
  const int ref = kind == kSchEveryYear ? 2000 : year;
  // An empty entry gets its other end filled in: a start of 2024/04/01 typed into an empty row
  // gives 2024/04/01 to 2024/12/31, and a typed end gets 1 January of its year as the start.
  const bool was_empty = entry.Kind == kSchEmpty;
  DateValue start = entry.StartDate;
  DateValue end = entry.EndDate;
  // EncodeDate throws DateConvertError for a date that does not exist, such as month 13 or
  // 2023/02/30; the catch refuses it as no such date.
  try {
    // Both dates of an entry are of one kind: an every-year date takes the
    // other date into every year, as the grid already shows it.
    if (kind == kSchEveryYear && entry.Kind == kSchDated) {
      start = InYear2000(start);
      end = InYear2000(end);
    }
    const DateValue typed = EncodeDate(ref, month, day);
    if (col == kSchColStart) {
      start = typed;
      if (was_empty) end = EncodeDate(ref, 12, 31);
    } else {
      end = typed;
      if (was_empty) start = EncodeDate(ref, 1, 1);
    }
  } catch (const DateConvertError&) {
    return rejected(kSchNoSuchDateText);
  }
  // Whole days are compared: an inserted entry starts at the time it was made.
  if (Day(start) > Day(end)) return rejected(kind == kSchEveryYear ? kSchAcrossNewYearText : kSchStartAfterEndText);
  // The accepted entry starts as a copy of the original, so every field other than the kind and
  // the dates carries over.
  SchDateResult accepted{DateCommit::Accepted, entry, {}};
  StoreDates(accepted.entry, kind, start, end);
  return accepted;
}

std::string SchDateCellText(const SchItem& entry, int col) {
  // The end column shows EndDate and any other column shows StartDate, formatted by the entry's
  // kind.
  return SchDateText(col == kSchColEnd ? entry.EndDate : entry.StartDate, entry.Kind);
}

PickChoices SchTableChoices(const DeviceData& data, int row) {
  PickChoices c;
  // A row that cannot be selected gives -1, so no choice is marked as the entry's own.
  const int table = SchRowSelectable(row) ? data.Schedule[row - 1].TableNo : -1;
  for (int n = 0; n < kTableCount; ++n) {
    // A table with no steps is left out, even when it is the entry's own table.
    if (CountSteps(data, n) == 0) continue;
    // Labels are 1-based: table index 4 shows as "5".
    c.Add(std::to_string(n + 1), n == table);
  }
  return c;
}

ScheduleEditor::ScheduleEditor(EditSession& edits, Prompter& prompter, const Clock& clock)
    : edits_(edits), prompter_(prompter), clock_(clock) {}

// Writes the data directly instead of going through Change, so resolving a year makes no undo
// step.
void ScheduleEditor::ResolveYear(uint16_t year) { ResolveShownYear(edits_.data(), year); }

int ScheduleEditor::Count() const { return CountSchItems(edits_.data()); }

CellEditorKind ScheduleEditor::EditorKind(GridCell at) const {
  if (!SchRowSelectable(at.row)) return CellEditorKind::None;
  if (IsSchDateColumn(at.col)) return CellEditorKind::Text;
  // Mark columns open no editor; DoubleClick and Key handle them.
  return at.col == kSchColTable ? CellEditorKind::PickList : CellEditorKind::None;
}

CellEditor ScheduleEditor::OpenEditor(GridCell at) {
  CellEditor e;
  e.kind = EditorKind(at);
  if (e.kind == CellEditorKind::PickList) {
    e.name = "SelTableComboBox";
    e.choices = SchTableChoices(edits_.data(), at.row);
  } else if (e.kind == CellEditorKind::Text) {
    const SchItem& entry = edits_.data().Schedule[at.row - 1];
    e.mask = kSchDateMask;
    e.text = entry.Kind != kSchEmpty ? SchDateCellText(entry, at.col)
                                     : SchDateText(std::trunc(clock_.Now()), kSchDated);
  }
  return e;
}

GridCell ScheduleEditor::CommitText(GridCell at, const std::string& text) {
  const int slot = at.row - 1;
  // Only the used entries and the empty row after them can be typed into.
  if (EditorKind(at) != CellEditorKind::Text || slot > Count()) return at;
  // A date typed up to a point reads with zeros for the places left.
  const auto typed = TypedSoFar(text, "/");
  if (!typed) {
    prompter_.Refuse(kPartDateText);
    return at;
  }
  const SchDateResult r = CommitSchDate(edits_.data().Schedule[slot], at.col, *typed);
  // Only Rejected shows a reason; Ignored returns silently below.
  if (r.outcome == DateCommit::Rejected) prompter_.Refuse(r.reason);
  if (r.outcome != DateCommit::Accepted) return at;
  edits_.Change(kDateStepName, EditScope::Schedule(), [&](DeviceData& d) {
    SchItem& e = d.Schedule[slot];
    // The stored entry's DayStates is kept instead of taking the one in the accepted copy.
    const auto states = e.DayStates;
    e = r.entry;
    e.DayStates = states;
    return true;
  });
  return Right(at);
}

GridCell ScheduleEditor::CommitChoice(GridCell at, int index) {
  if (at.col != kSchColTable) return at;
  // The choices are rebuilt now, and an index that At does not return an item for changes nothing.
  if (const auto item = SchTableChoices(edits_.data(), at.row).At(index)) TableChosen(at.row, *item);
  return at;
}

bool ScheduleEditor::SetMark(int row, int col, bool toggle) {
  // Callers check the row; this check only excludes columns that are not weekday or holiday marks.
  if (!IsSchWeekdayColumn(col) && !IsSchHolidayColumn(col)) return false;
  return edits_.Change(kMarkStepName, EditScope::Schedule(), [&](DeviceData& d) {
    SchItem& e = d.Schedule[row - 1];
    uint32_t& mask = IsSchWeekdayColumn(col) ? e.WeekdayMask : e.HolidayMask;
    // The bit is the column's offset from the Sunday column or the first holiday column: for
    // example, two columns after Sunday gives bit 2 (value 4).
    const uint32_t bit = 1u << (IsSchWeekdayColumn(col) ? col - kSchColSunday : col - kSchColHoliday);
    // Toggling flips the bit; otherwise the bit is cleared.
    mask = toggle ? mask ^ bit : mask & ~bit;
    return true;
  });
}

GridCell ScheduleEditor::DoubleClick(GridCell at) {
  // Only mark columns change here; on date and table columns the cursor stays put.
  if (SchRowSelectable(at.row) && SetMark(at.row, at.col, true)) return Right(at);
  return at;
}

GridCell ScheduleEditor::Key(GridCell at, SchedKey key) {
  if (!SchRowSelectable(at.row)) return at;
  switch (key) {
    case SchedKey::Enter:
      return DoubleClick(at);
    case SchedKey::Space:
      // Of the holiday columns only "祝" takes Space.
      if ((IsSchWeekdayColumn(at.col) || at.col == kSchColHoliday) && SetMark(at.row, at.col, true)) {
        return Right(at);
      }
      return at;
    case SchedKey::Delete:
      // Delete on the start column removes the whole entry through Run, so it only happens when
      // Delete is enabled for the row.
      if (at.col == kSchColStart) return Run(SchedCommand::Delete, at);
      if (at.col == kSchColTable) {
        edits_.Change(kNoTableStepName, EditScope::Schedule(), [&](DeviceData& d) {
          // A TableNo of -1 means no table is chosen.
          d.Schedule[at.row - 1].TableNo = -1;
          return true;
        });
        return at;
      }
      // On the end column SetMark returns false and the cursor stays.
      return SetMark(at.row, at.col, false) ? Right(at) : at;
  }
  return at;
}

void ScheduleEditor::TableChosen(int row, const std::string& text) {
  if (!SchRowSelectable(row)) return;
  // The part that SplitHead gives before ':' is parsed as a 1-based number and stored 0-based: "5"
  // gives TableNo 4; a number out of range is ignored silently.
  const auto n = ParseWholeNumber(SplitHead(text, ":"));
  if (!n || *n < 1 || *n > kTableCount) return;
  edits_.Change(kTableStepName, EditScope::Schedule(), [&](DeviceData& d) {
    d.Schedule[row - 1].TableNo = *n - 1;
    return true;
  });
}

bool ScheduleEditor::Enabled(SchedCommand c, int row) const {
  const int count = Count();
  switch (c) {
    case SchedCommand::Insert:
      // With all 200 entries used an insert would push the last one out.
      return row >= 1 && row <= count && row < kSchItemCount && count < kSchItemCount;
    case SchedCommand::Delete:
      return row >= 1 && row <= count;
    case SchedCommand::DeleteAll:
      return count > 0;
    case SchedCommand::Up:
      // For example, with 3 entries Up is enabled on rows 2..3 and Down on rows 1..2.
      return row >= 2 && row <= count;
    case SchedCommand::Down:
      return row >= 1 && row < count;
    case SchedCommand::Sort:
      return count > 1;
  }
  return false;
}

GridCell ScheduleEditor::Run(SchedCommand c, GridCell at) {
  if (!Enabled(c, at.row)) return at;
  const int pos = at.row - 1;
  GridCell out = at;
  switch (c) {
    case SchedCommand::Insert: {
      // The current time, not just the date, goes into both dates; CommitSchDate compares whole
      // days for this reason.
      const DateValue now = clock_.Now();
      edits_.Change(kInsertStepName, EditScope::Schedule(), [&](DeviceData& d) {
        SchItem* e = InsertSchItem(d, pos);
        // A null from InsertSchItem makes the lambda return false to Change.
        if (!e) return false;
        StoreDates(*e, kSchDated, now, now);
        return true;
      });
      break;
    }
    case SchedCommand::Delete:
      edits_.Change(kDeleteStepName, EditScope::Schedule(), [&](DeviceData& d) {
        // The cursor stays on the same row, which now shows the next entry.
        DeleteSchItem(d, pos);
        return true;
      });
      break;
    case SchedCommand::DeleteAll:
      if (!prompter_.AskYesNo(kAskDeleteAllSchText)) break;
      edits_.Change(kDeleteAllStepName, EditScope::Schedule(), [](DeviceData& d) {
        // All kSchItemCount slots are cleared, not only the used ones.
        for (int i = 0; i < kSchItemCount; ++i) ClearSchItem(d, i);
        return true;
      });
      break;
    case SchedCommand::Up:
    case SchedCommand::Down: {
      // moved starts at pos, so the cursor stays put if Change does not run the lambda.
      int moved = pos;
      edits_.Change(kMoveStepName, EditScope::Schedule(), [&](DeviceData& d) {
        moved = c == SchedCommand::Up ? MoveSchItemUp(d, pos) : MoveSchItemDown(d, pos);
        return true;
      });
      // The cursor follows the entry: Up from row 3 (pos 2) gives moved 1, so the cursor goes to
      // row 2.
      out.row = moved + 1;
      break;
    }
    case SchedCommand::Sort:
      // The order decides which entry runs on a day: a sort that moves an
      // entry is a change to save and send. The day states travel along.
      edits_.Change(kSortStepName, EditScope::Schedule(), [](DeviceData& d) { return SortSchedule(d); });
      break;
  }
  return out;
}

}  // namespace varnel
