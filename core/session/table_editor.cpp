#include "core/session/table_editor.h"

#include "core/calendar/schedule_resolution.h"
#include "core/data/date_text.h"
#include "core/data/pattern_ops.h"
#include "core/data/table_ops.h"
#include "core/params/time_text.h"
#include "core/session/normalise.h"
#include "core/text/number_text.h"
#include "core/text/text_utils.h"

namespace varnel {

namespace {

constexpr int32_t kLastSecond = 86399;

const CommandDef kCommandDefs[] = {
    {"CopyTblStepAction", "ステップをコピー(&C)", ""},
    {"PasteTblStepAction", "ステップを貼り付け(&P)", ""},
    {"DelTblStepAction", "ステップ削除(&D)", ""},
    {"DelAllTblStepAction", "全ステップ削除(&A)", ""},
    {"ClrAllTblAction", "全ての時間表をクリア", ""},
    {"SortTblAction", "ソート(&S)", ""},
    {"ShiftTblTimeAction", "タイムのシフト(&T)...", ""},
    {"CopyFromTableAction", "他の時間表からコピー", ""},
};

// A typed time of day; nothing when it lies outside 0..86399 (the masked
// editor gives digits only, but a text from elsewhere may carry a sign).
std::optional<int32_t> TimeOfDay(const std::string& text) {
  const int32_t seconds = ReadTimeText(text);
  if (seconds < 0 || seconds > kLastSecond) return std::nullopt;
  return seconds;
}

GridCell Right(GridCell c) { return {c.row, c.col + 1}; }

}  // namespace

const char* StepKindItem(int index) {
  return index >= 0 && index < kStepKindChoices ? kStepKindNames[index].text : "";
}

uint8_t StepKindOfIndex(int index) {
  return index >= 0 && index < kStepKindChoices ? kStepKindNames[index].code : kStepUnset;
}

int StepKindIndex(uint8_t kind) {
  for (int i = 0; i < kStepKindChoices; ++i) {
    if (kStepKindNames[i].code == kind) return i;
  }
  return -1;
}

bool TblRowEditable(int table, int row) {
  return table >= 0 && table < kTableCount && row >= 1 && row <= kStepCount;
}

bool TblCellEditable(int table, int row, int col) {
  return TblRowEditable(table, row) && (col == kTblColTime || col == kTblColComment);
}

PatternChoices TblPatternChoices(const DeviceData& data, int table, int row) {
  PatternChoices c;
  const int own = TblRowEditable(table, row) ? data.Tables[table].Steps[row - 1].PatternNo : -1;
  for (int n = 0; n < kPatternCount; ++n) {
    if (CountRecords(data, n) == 0) continue;
    if (n == own) c.selected = static_cast<int>(c.items.size());
    c.items.push_back(std::to_string(n + 1));
  }
  return c;
}

const CommandDef& TableCommandDefOf(TableCommand c) { return kCommandDefs[static_cast<int>(c)]; }

const std::vector<TableCommandItem>& TableMenuOrder() {
  static const std::vector<TableCommandItem> order{
      {TableCommand::Copy},  {TableCommand::Paste},     {}, {TableCommand::Delete}, {TableCommand::DeleteAll}, {},
      {TableCommand::Sort},  {TableCommand::Shift},     {}, {TableCommand::CopyFrom},
  };
  return order;
}

bool TableMenuOpens(int table, int row) { return TblRowEditable(table, row); }

std::string CopyTablePrompt() {
  return "コピー元の時間表No.(1～" + std::to_string(kTableCount) + ")を入力してください";
}

TableEditor::TableEditor(EditSession& edits, Prompter& prompter) : edits_(edits), prompter_(prompter) {}

int TableEditor::table() const {
  const int n = edits_.state().CurTableIndex;
  return n >= 0 && n < kTableCount ? n : -1;
}

int TableEditor::Count() const { return table() < 0 ? 0 : CountSteps(edits_.data(), table()); }

int TableEditor::Normalise(int row, ChangeKind kind) {
  const int n = table();
  if (n < 0) return 1;
  int new_row = 1;
  edits_.Change(EditScope::Table(n), [&](DeviceData& d) {
    new_row = NormaliseTable(d, n, row);
    return true;
  }, kind);
  return new_row;
}

int TableEditor::Choose(int n) {
  cell_edit_.Close();
  edits_.state().CurTableIndex = n >= 0 && n < kTableCount ? n : -1;
  return Normalise(1, ChangeKind::Tidy);
}

int TableEditor::Refresh(bool normalise, bool page_shown, int row) {
  if (!page_shown || table() < 0) return 1;
  if (!normalise) return row;
  return Normalise(row, ChangeKind::Tidy);
}

bool TableEditor::ChangeStep(int row, const std::function<void(TblStep&)>& change) {
  const int n = table();
  if (!TblRowEditable(n, row)) return false;
  return edits_.Change(EditScope::Table(n), [&](DeviceData& d) {
    change(d.Tables[n].Steps[row - 1]);
    return true;
  });
}

std::string TableEditor::OpenEditor(GridCell at) {
  if (!TblCellEditable(table(), at.row, at.col)) {
    cell_edit_.Open(-1, at.col, "");
    return "";
  }
  const TblStep& step = edits_.data().Tables[table()].Steps[at.row - 1];
  std::string text = at.col == kTblColTime ? SecondsToText(step.Time) : step.Comment;
  cell_edit_.Open(at.row - 1, at.col, text);
  return text;
}

GridCell TableEditor::ReportEditText(GridCell current, const std::string& text) {
  if (!cell_edit_.Report(text)) return current;
  const int row = cell_edit_.slot + 1;
  if (!TblCellEditable(table(), row, cell_edit_.col)) return current;
  if (cell_edit_.col == kTblColComment) {
    // A comment is kept only with a step: the empty row takes none.
    if (edits_.data().Tables[table()].Steps[row - 1].Kind == kStepUnset) return current;
    ChangeStep(row, [&](TblStep& s) { s.Comment = text; });
    return current;
  }
  if (text.find(' ') != std::string::npos) return current;  // unfilled places
  const auto seconds = TimeOfDay(text);
  if (!seconds) {
    prompter_.Beep();
    return current;
  }
  ChangeStep(row, [&](TblStep& s) {
    s.Time = *seconds;
    if (s.Kind == kStepUnset) s.Kind = kStepClock;
  });
  return current.row == row ? GridCell{row, kTblColPattern} : current;
}

TableOutcome TableEditor::DoubleClick(GridCell at) {
  TableOutcome out{at};
  if (!TblRowEditable(table(), at.row)) return out;
  out.open_kind_list = at.col == kTblColKind;
  out.open_pattern_list = at.col == kTblColPattern;
  return out;
}

TableOutcome TableEditor::Key(GridCell at, TableKey key, RowRange selection) {
  TableOutcome out{at};
  if (table() < 0) return out;
  switch (key) {
    case TableKey::Enter:
      return DoubleClick(at);
    case TableKey::Escape:
      out.hide_panels = true;
      break;
    case TableKey::Delete:
      // Not while a cell is being edited: the key belongs to the editor then.
      if ((at.col == kTblColNumber || at.col == kTblColKind) && !cell_edit_.open) {
        out.cursor = Run(TableCommand::Delete, at, selection);
      }
      break;
  }
  return out;
}

GridCell TableEditor::KindChosen(GridCell at, int index) {
  // No choice (a list closed without one) changes nothing.
  if (index < 0 || index >= kStepKindChoices) return at;
  const uint8_t kind = StepKindOfIndex(index);
  const int n = table();
  if (kind == kStepUnset && TblRowEditable(n, at.row)) {
    // An unset step is a free slot, which ends the table on the device and
    // in a file: the steps after it move up, and the empty row for a new
    // step follows the last one.
    edits_.Change(EditScope::Table(n), [&](DeviceData& d) {
      DeleteSteps(d, n, at.row - 1, 1);
      return true;
    });
    return at;
  }
  const bool done = ChangeStep(at.row, [&](TblStep& s) {
    s.Kind = kind;
    s.Time = 0;
  });
  return done ? Right(at) : at;
}

GridCell TableEditor::PatternChosen(GridCell at, const std::string& text) {
  const auto n = ParseWholeNumber(SplitHead(text, ":"));
  if (!n || *n < 1 || *n > kPatternCount) return at;
  const bool done = ChangeStep(at.row, [&](TblStep& s) { s.PatternNo = static_cast<int16_t>(*n - 1); });
  return done ? Right(at) : at;
}

bool TableEditor::Enabled(TableCommand c, int row) const {
  const int n = table();
  const bool chosen = n >= 0;
  const bool used_row = TblRowEditable(n, row) && edits_.data().Tables[n].Steps[row - 1].Kind != kStepUnset;
  const int count = Count();
  switch (c) {
    case TableCommand::Copy:
    case TableCommand::Delete:
      return used_row;
    case TableCommand::Paste:
      return chosen && !StepClipboardEmpty(edits_.data());
    case TableCommand::DeleteAll:
    case TableCommand::Shift:
      return count > 0;
    case TableCommand::ClearAll:
      return true;
    case TableCommand::Sort:
      return count > 1;
    case TableCommand::CopyFrom:
      return TblRowEditable(n, row);
  }
  return false;
}

GridCell TableEditor::Run(TableCommand c, GridCell at, RowRange sel) {
  if (!Enabled(c, at.row)) return at;
  const int n = table();
  if (sel.first > sel.last) std::swap(sel.first, sel.last);
  GridCell out = at;
  switch (c) {
    case TableCommand::Copy:
      // The clipboard is no part of the programme: no mark, no undo.
      CopyStepsToClipboard(edits_.data(), n, sel.first - 1, sel.last - 1);
      break;
    case TableCommand::Paste: {
      const std::string initial = SecondsToText(StepClipboardLastTime(edits_.data()));
      const auto text = prompter_.InputBox(kPasteStepsCaption, kPasteStepsPrompt, initial);
      if (!text) break;
      const int32_t first_time = ReadTimeText(*text);
      edits_.Change(EditScope::Table(n), [&](DeviceData& d) {
        PasteSteps(d, n, at.row - 1, first_time);
        return true;
      });
      break;
    }
    case TableCommand::Delete: {
      const int count = Count();
      edits_.Change(EditScope::Table(n), [&](DeviceData& d) {
        DeleteSteps(d, n, sel.first - 1, sel.last - sel.first + 1);
        return true;
      });
      // With the last steps gone the cursor goes to the row above them.
      if (sel.last >= count) out.row = std::max(1, sel.first - 1);
      break;
    }
    case TableCommand::DeleteAll:
      if (!prompter_.AskYesNo(kAskDeleteAllStepsText)) break;
      edits_.Change(EditScope::Table(n), [&](DeviceData& d) {
        ClearSteps(d, n);
        return true;
      });
      break;
    case TableCommand::ClearAll:
      if (!prompter_.AskYesNo(kAskClearAllTablesText)) break;
      edits_.Change(EditScope::AllTables(), [](DeviceData& d) {
        for (int t = 0; t < kTableCount; ++t) ClearSteps(d, t);
        return true;
      });
      break;
    case TableCommand::Sort:
      out.row = Normalise(at.row, ChangeKind::Order);
      break;
    case TableCommand::Shift: {
      const auto text = prompter_.InputBox(kShiftCaption, kShiftPrompt, kShiftDefault);
      if (!text || text->empty()) break;
      int32_t sign = 1;
      std::string rest = *text;
      if (rest[0] == '+' || rest[0] == '-') {
        sign = rest[0] == '-' ? -1 : 1;
        rest.erase(0, 1);
      }
      const auto seconds = TimeOfDay(rest);
      if (!seconds) {
        prompter_.Beep();
        break;
      }
      edits_.Change(EditScope::Table(n), [&](DeviceData& d) {
        ShiftStepTimes(d, n, at.row - 1, sign * *seconds);
        return true;
      });
      break;
    }
    case TableCommand::CopyFrom: {
      const auto text = prompter_.InputBox(kCopyTableCaption, CopyTablePrompt(), "");
      if (!text || text->empty()) break;
      const auto source = ParseWholeNumber(*text);
      if (!source || *source < 1 || *source > kTableCount) {
        prompter_.ShowError(kBadTableNoText);
        break;
      }
      // The copy and its putting in order are one step for undo.
      edits_.Change(EditScope::Table(n), [&](DeviceData& d) {
        CopyTable(d, n, *source - 1);
        out.row = NormaliseTable(d, n, at.row);
        return true;
      });
      break;
    }
  }
  return out;
}

FindResult TableEditor::Find(const std::string& text) {
  FindResult r;
  DateValue date = 0;
  try {
    date = ParseDateTimeText(text);
  } catch (const DateConvertError&) {
    prompter_.ShowError(kBadDateText);
    return r;
  }
  r.searched = true;
  cell_edit_.Close();
  const int n = FindTableForDate(edits_.data().Schedule, date);
  if (n < 0 || n >= kTableCount) {
    prompter_.Beep();
    edits_.state().CurTableIndex = -1;
    r.status = kNotFoundText;
    return r;
  }
  r.table = n;
  r.row = Choose(n);
  r.status = kFoundPrefix + std::to_string(n + 1);
  return r;
}

}  // namespace varnel
