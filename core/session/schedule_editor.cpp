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

const CommandDef kCommandDefs[] = {
    {"InsSchItemAction", "項目を挿入(&I)", ""},
    {"DelSchItemAction", "項目を削除(&D)", ""},
    {"DelAllSchItemAction", "全ての項目を削除(&A)", ""},
    {"UpSchItemAction", "項目を一つ上へ(&U)", "Ctrl+Up"},
    {"DownSchItemAction", "項目を一つ下へ(&N)", "Ctrl+Down"},
    {"SortSchItemAction", "ソート(&S)", ""},
};

// Year 0 stands for 'XXXX' (every year), -1 for a year that is no number.
int TypedYear(const std::string& part) {
  if (part.find_first_of("Xx") != std::string::npos) return 0;
  const auto n = ParseWholeNumber(part);
  return n ? *n : -1;
}

int TypedNumber(const std::string& part) {
  const auto n = ParseWholeNumber(part);
  return n ? *n : 0;
}

long Day(DateValue v) { return static_cast<long>(std::trunc(v)); }

void StoreDates(SchItem& e, int32_t kind, DateValue start, DateValue end) {
  e.Kind = kind;
  const DateParts s = DecodeDate(start);
  const DateParts t = DecodeDate(end);
  PutSchDates(e, start, end, {s.Year, s.Month, s.Day}, {t.Year, t.Month, t.Day});
}

GridCell Right(GridCell c) { return {c.row, c.col + 1}; }

// The same month and day in 2000, the year of every-year ranges.
DateValue InYear2000(DateValue v) {
  const DateParts p = DecodeDate(v);
  return EncodeDate(2000, p.Month, p.Day);
}

}  // namespace

bool SchRowSelectable(int row) { return row >= 1 && row <= kSchItemCount; }

SchDateResult CommitSchDate(const SchItem& entry, int col, const std::string& text) {
  if (!IsSchDateColumn(col) || text.find(' ') != std::string::npos) return {DateCommit::Ignored, entry, {}};
  const auto rejected = [&](const char* why) { return SchDateResult{DateCommit::Rejected, entry, why}; };
  const int year = TypedYear(text.substr(0, 4));
  const int month = text.size() > 5 ? TypedNumber(text.substr(5, 2)) : 0;
  const int day = text.size() > 8 ? TypedNumber(text.substr(8, 2)) : 0;
  if (year < 0 || month == 0 || day == 0) return rejected(kSchNoSuchDateText);
  if (year >= 1 && (year < kDeviceFirstYear || year > kDeviceLastYear)) return rejected(kSchYearRangeText);
  const int32_t kind = year < 1 ? kSchEveryYear : kSchDated;
  const int ref = kind == kSchEveryYear ? 2000 : year;
  const bool was_empty = entry.Kind == kSchEmpty;
  DateValue start = entry.StartDate;
  DateValue end = entry.EndDate;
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
  SchDateResult accepted{DateCommit::Accepted, entry, {}};
  StoreDates(accepted.entry, kind, start, end);
  return accepted;
}

std::string SchDateCellText(const SchItem& entry, int col) {
  return SchDateText(col == kSchColEnd ? entry.EndDate : entry.StartDate, entry.Kind);
}

TableChoices SchTableChoices(const DeviceData& data, int row) {
  TableChoices c;
  const int table = SchRowSelectable(row) ? data.Schedule[row - 1].TableNo : -1;
  for (int n = 0; n < kTableCount; ++n) {
    if (CountSteps(data, n) == 0) continue;
    if (n == table) c.selected = static_cast<int>(c.items.size());
    c.items.push_back(std::to_string(n + 1));
  }
  return c;
}

const CommandDef& SchedCommandDefOf(SchedCommand c) { return kCommandDefs[static_cast<int>(c)]; }

const std::vector<SchedCommandItem>& SchedMenuOrder() {
  static const std::vector<SchedCommandItem> order{
      {SchedCommand::Insert}, {},  {SchedCommand::Delete}, {SchedCommand::DeleteAll}, {},
      {SchedCommand::Up},     {SchedCommand::Down}, {SchedCommand::Sort},
  };
  return order;
}

ScheduleEditor::ScheduleEditor(EditSession& edits, Prompter& prompter, const Clock& clock)
    : edits_(edits), prompter_(prompter), clock_(clock) {}

void ScheduleEditor::ResolveYear(uint16_t year) { ResolveShownYear(edits_.data(), year); }

int ScheduleEditor::Count() const { return CountSchItems(edits_.data()); }

std::string ScheduleEditor::OpenEditor(GridCell at) {
  if (!SchRowSelectable(at.row)) {
    cell_edit_.Open(-1, at.col, "");
    return "";
  }
  const SchItem& e = edits_.data().Schedule[at.row - 1];
  std::string text;
  if (e.Kind != kSchEmpty) {
    text = SchDateCellText(e, at.col);
  } else {
    text = SchDateText(std::trunc(clock_.Now()), kSchDated);
  }
  cell_edit_.Open(at.row - 1, at.col, text);
  return text;
}

GridCell ScheduleEditor::ReportEditText(GridCell current, const std::string& text) {
  refusal_.clear();
  if (!cell_edit_.Report(text)) return current;
  const int slot = cell_edit_.slot;
  // Only the used entries and the empty row after them can be typed into.
  if (slot < 0 || slot > Count()) return current;
  const SchDateResult r = CommitSchDate(edits_.data().Schedule[slot], cell_edit_.col, text);
  refusal_ = r.reason;
  if (r.outcome == DateCommit::Rejected) prompter_.Beep();
  if (r.outcome != DateCommit::Accepted) return current;
  edits_.Change(EditScope::Schedule(), [&](DeviceData& d) {
    SchItem& e = d.Schedule[slot];
    const auto states = e.DayStates;
    e = r.entry;
    e.DayStates = states;
    return true;
  });
  return current.row == slot + 1 ? Right(current) : current;
}

bool ScheduleEditor::SetMark(int row, int col, bool toggle) {
  if (!IsSchWeekdayColumn(col) && !IsSchHolidayColumn(col)) return false;
  return edits_.Change(EditScope::Schedule(), [&](DeviceData& d) {
    SchItem& e = d.Schedule[row - 1];
    uint32_t& mask = IsSchWeekdayColumn(col) ? e.WeekdayMask : e.HolidayMask;
    const uint32_t bit = 1u << (IsSchWeekdayColumn(col) ? col - kSchColSunday : col - kSchColHoliday);
    mask = toggle ? mask ^ bit : mask & ~bit;
    return true;
  });
}

SchedOutcome ScheduleEditor::DoubleClick(GridCell at) {
  SchedOutcome out{at};
  if (!SchRowSelectable(at.row)) return out;
  if (at.col == kSchColTable) {
    out.open_table_list = true;
  } else if (SetMark(at.row, at.col, true)) {
    out.cursor = Right(at);
  }
  return out;
}

SchedOutcome ScheduleEditor::Key(GridCell at, SchedKey key) {
  SchedOutcome out{at};
  if (!SchRowSelectable(at.row)) return out;
  switch (key) {
    case SchedKey::Enter:
      return DoubleClick(at);
    case SchedKey::Escape:
      out.hide_panels = true;
      break;
    case SchedKey::Space:
      // Of the holiday columns only "祝" takes Space.
      if ((IsSchWeekdayColumn(at.col) || at.col == kSchColHoliday) && SetMark(at.row, at.col, true)) {
        out.cursor = Right(at);
      }
      break;
    case SchedKey::Delete:
      if (at.col == kSchColStart) {
        // Not while a date is being typed: the key belongs to the editor then.
        if (!cell_edit_.open) out.cursor = Run(SchedCommand::Delete, at);
      } else if (at.col == kSchColTable) {
        edits_.Change(EditScope::Schedule(), [&](DeviceData& d) {
          d.Schedule[at.row - 1].TableNo = -1;
          return true;
        });
      } else if (SetMark(at.row, at.col, false)) {
        out.cursor = Right(at);
      }
      break;
  }
  return out;
}

void ScheduleEditor::TableChosen(int row, const std::string& text) {
  if (!SchRowSelectable(row)) return;
  const auto n = ParseWholeNumber(SplitHead(text, ":"));
  if (!n || *n < 1 || *n > kTableCount) return;
  edits_.Change(EditScope::Schedule(), [&](DeviceData& d) {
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
      const DateValue now = clock_.Now();
      edits_.Change(EditScope::Schedule(), [&](DeviceData& d) {
        SchItem* e = InsertSchItem(d, pos);
        if (!e) return false;
        StoreDates(*e, kSchDated, now, now);
        return true;
      });
      break;
    }
    case SchedCommand::Delete:
      edits_.Change(EditScope::Schedule(), [&](DeviceData& d) {
        DeleteSchItem(d, pos);
        return true;
      });
      break;
    case SchedCommand::DeleteAll:
      if (!prompter_.AskYesNo(kAskDeleteAllSchText)) break;
      edits_.Change(EditScope::Schedule(), [](DeviceData& d) {
        for (int i = 0; i < kSchItemCount; ++i) ClearSchItem(d, i);
        return true;
      });
      break;
    case SchedCommand::Up:
    case SchedCommand::Down: {
      int moved = pos;
      edits_.Change(EditScope::Schedule(), [&](DeviceData& d) {
        moved = c == SchedCommand::Up ? MoveSchItemUp(d, pos) : MoveSchItemDown(d, pos);
        return true;
      });
      out.row = moved + 1;
      break;
    }
    case SchedCommand::Sort:
      // The order decides which entry runs on a day: a sort that moves an
      // entry is a change to save and send. The day states travel along.
      edits_.Change(EditScope::Schedule(), [](DeviceData& d) { return SortSchedule(d); });
      break;
  }
  return out;
}

}  // namespace varnel
