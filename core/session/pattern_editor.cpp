#include "core/session/pattern_editor.h"

#include <algorithm>
#include <cctype>

#include "core/data/names.h"
#include "core/data/pattern_ops.h"
#include "core/params/time_text.h"
#include "core/session/grid_cells.h"
#include "core/session/normalise.h"
#include "core/text/byte_count.h"
#include "core/text/number_text.h"
#include "core/text/text_utils.h"
#include "core/text/utf16.h"

namespace varnel {

namespace {

const CommandDef kCommandDefs[] = {
    {"CopyPtnRecAction", "ステップをコピー(&C)", ""},
    {"PastePtnRecAction", "ステップを貼り付け(&P)", ""},
    {"DelPtnRecAction", "ステップ削除(&D)", ""},
    {"DelAllPtnRecAction", "全ステップ削除(&A)", ""},
    {"ClrAllPtnAction", "全てのパターンをクリア", ""},
    {"SortPtnAction", "ソート(&S)", ""},
    {"ShiftPtnTimeAction", "タイムのシフト(&T)...", ""},
    {"CopyFromPtnAction", "他のパターンからコピー", ""},
    {"InpPtnPrmAction", "シリアル送出パラメータ入力", ""},
    {"ExePtnRecAction", "テスト実行", ""},
};

// A typed record time; nothing when it lies outside 0..5999.
std::optional<int32_t> RecordTime(const std::string& text) {
  const int32_t seconds = ReadTimeText(text);
  if (seconds < 0 || seconds > kLastRecordSecond) return std::nullopt;
  return seconds;
}

GridCell Right(GridCell c) { return {c.row, c.col + 1}; }

}  // namespace

TargetChoices PtnTargetChoices(const DeviceData& data, int pattern, int row) {
  TargetChoices c;
  const int own = PtnRowEditable(pattern, row) ? data.Patterns[pattern].Records[row - 1].Target : -1;
  for (const CodeName& t : kTargetNames) {
    if (t.code == own) c.selected = static_cast<int>(c.items.size());
    c.items.push_back(t.text);
  }
  return c;
}

uint8_t TargetOfName(const std::string& name) {
  for (const CodeName& t : kTargetNames) {
    if (name == t.text) return t.code;
  }
  // No such entry reads as 255, which a chosen target stores as "time set".
  return 0;
}

ParamBytes ContactParamBytes(const std::string& text) {
  ParamBytes bytes{};
  for (size_t i = 0; i < bytes.size() && i < text.size(); ++i) {
    switch (std::toupper(static_cast<unsigned char>(text[i]))) {
      case 'O': bytes[i] = 1; break;
      case 'X': bytes[i] = 2; break;
      case 'P': bytes[i] = 4; break;
      default: bytes[i] = 0; break;
    }
  }
  return bytes;
}

bool IsSerialTarget(uint8_t target) { return target == kTargetSer1 || target == kTargetSer2; }

bool PtnRowEditable(int pattern, int row) {
  return pattern >= 0 && pattern < kPatternCount && row >= 1 && row <= kRecordCount;
}

bool PtnCellEditable(int pattern, int row, int col) {
  return PtnRowEditable(pattern, row) &&
         (col == kPtnColTime || col == kPtnColParam || col == kPtnColComment);
}

const CommandDef& PatternCommandDefOf(PatternCommand c) { return kCommandDefs[static_cast<int>(c)]; }

const std::vector<PatternCommandItem>& PatternMenuOrder() {
  using C = PatternCommand;
  static const std::vector<PatternCommandItem> order{
      {C::Copy}, {C::Paste},    {}, {C::Delete},   {C::DeleteAll}, {}, {C::Sort},
      {C::Shift}, {},           {C::CopyFrom}, {}, {C::ParamInput},
  };
  return order;
}

bool PatternMenuOpens(int pattern, int row) { return PtnRowEditable(pattern, row); }

std::string CopyPatternPrompt() {
  return "コピー元のパターンNo.(1～" + std::to_string(kPatternCount) + ")を入力してください";
}

std::string TooManyBytesText() { return "バイト数が" + std::to_string(kParamLimit) + "以上です"; }

std::string ParamCounterText(ParamEditing editing, const std::string& text, int caret,
                             bool all_selected) {
  switch (editing) {
    case ParamEditing::None:
      return "";
    case ParamEditing::Serial: {
      const ByteCount count = ByteCountText(text, kParamLimit);
      return count.ok ? count.text : count.reason;
    }
    case ParamEditing::Contact: {
      // The caret is in UTF-16 units, as the editor counts them.
      const int length = static_cast<int>(ToUtf16Units(text).size());
      int n = 0;
      if (length > 0 && (caret == length || all_selected)) {
        n = length;
      } else {
        n = std::min(caret + 1, kContactParamLength);
      }
      return TargetName(kTargetContact) + " " + std::to_string(n) + "/" + std::to_string(kContactParamLength);
    }
  }
  return "";
}

PatternEditor::PatternEditor(EditSession& edits, Prompter& prompter) : edits_(edits), prompter_(prompter) {}

int PatternEditor::pattern() const {
  const int n = edits_.state().CurPatternIndex;
  return n >= 0 && n < kPatternCount ? n : -1;
}

int PatternEditor::Count() const { return pattern() < 0 ? 0 : CountRecords(edits_.data(), pattern()); }

int PatternEditor::Normalise(int row, ChangeKind kind) {
  const int n = pattern();
  if (n < 0) return 1;
  int new_row = 1;
  edits_.Change(EditScope::Pattern(n), [&](DeviceData& d) {
    new_row = NormalisePattern(d, n, row);
    return true;
  }, kind);
  return new_row;
}

int PatternEditor::Choose(int n) {
  CancelEditor();
  edits_.state().CurPatternIndex = n >= 0 && n < kPatternCount ? n : -1;
  return Normalise(1, ChangeKind::Tidy);
}

int PatternEditor::Refresh(bool normalise, bool page_shown, int row) {
  if (!page_shown || pattern() < 0) return row;
  if (!normalise) return row;
  return Normalise(row, ChangeKind::Tidy);
}

bool PatternEditor::ChangeRecord(int row, const std::function<void(PtnRec&)>& change) {
  const int n = pattern();
  if (!PtnRowEditable(n, row)) return false;
  return edits_.Change(EditScope::Pattern(n), [&](DeviceData& d) {
    change(d.Patterns[n].Records[row - 1]);
    return true;
  });
}

std::string PatternEditor::OpenEditor(GridCell at) {
  param_editing_ = ParamEditing::None;
  if (!PtnCellEditable(pattern(), at.row, at.col)) {
    cell_edit_.Open(-1, at.col, "");
    return "";
  }
  const PtnRec& rec = edits_.data().Patterns[pattern()].Records[at.row - 1];
  std::string text;
  switch (at.col) {
    case kPtnColTime:
      text = PatternTimeText(rec.Time);
      break;
    case kPtnColComment:
      text = rec.Comment;
      break;
    case kPtnColParam:
      if (IsSerialTarget(rec.Target)) {
        text = ParamBytesToText(rec.Params);
        param_editing_ = ParamEditing::Serial;
      } else if (rec.Target == kTargetContact) {
        text = ContactParamText(rec.Params);
        param_editing_ = ParamEditing::Contact;
      }
      break;
    default:
      break;
  }
  cell_edit_.Open(at.row - 1, at.col, text);
  return text;
}

int PatternEditor::EditorLimit(GridCell at) const {
  if (at.col == kPtnColParam && PtnRowEditable(pattern(), at.row) &&
      edits_.data().Patterns[pattern()].Records[at.row - 1].Target == kTargetContact) {
    return kContactParamLength;
  }
  return kSerialParamTextLimit;
}

void PatternEditor::CancelEditor() {
  cell_edit_.Close();
  param_editing_ = ParamEditing::None;
}

void PatternEditor::StoreSerialText(int row, const std::string& text) {
  int result = 0;
  ChangeRecord(row, [&](PtnRec& r) { result = ParamTextToBytes(text, r.Params, kParamLimit); });
  if (result < 0) {
    prompter_.ShowError(kBadParamText);
  } else if (result > kParamLimit) {
    prompter_.ShowError(TooManyBytesText());
  }
}

GridCell PatternEditor::ReportEditText(GridCell current, const std::string& text) {
  if (!cell_edit_.Report(text)) return current;
  param_editing_ = ParamEditing::None;
  const int row = cell_edit_.slot + 1;
  const int n = pattern();
  if (!PtnCellEditable(n, row, cell_edit_.col)) return current;
  const PtnRec& rec = edits_.data().Patterns[n].Records[row - 1];
  switch (cell_edit_.col) {
    case kPtnColTime: {
      if (text.find(' ') != std::string::npos) return current;  // unfilled places
      const auto seconds = RecordTime(text);
      if (!seconds) {
        prompter_.Beep();
        return current;
      }
      ChangeRecord(row, [&](PtnRec& r) {
        r.Time = *seconds;
        if (r.Target == kTargetEmpty) r.Target = 0;
      });
      return current.row == row ? GridCell{row, kPtnColTarget} : current;
    }
    case kPtnColParam:
      if (IsSerialTarget(rec.Target)) {
        StoreSerialText(row, text);
      } else if (rec.Target == kTargetContact) {
        ChangeRecord(row, [&](PtnRec& r) { r.Params = ContactParamBytes(text); });
      } else {
        ChangeRecord(row, [](PtnRec&) {});  // marked changed, nothing to store
      }
      return current;
    case kPtnColComment:
      // A comment is kept only with a record: the empty row takes none.
      if (rec.Target == kTargetEmpty) return current;
      ChangeRecord(row, [&](PtnRec& r) { r.Comment = text; });
      return current;
    default:
      return current;
  }
}

PatternOutcome PatternEditor::DoubleClick(GridCell at) {
  PatternOutcome out{at};
  if (!PtnRowEditable(pattern(), at.row)) return out;
  out.open_target_list = at.col == kPtnColTarget;
  return out;
}

PatternOutcome PatternEditor::Key(GridCell at, PatternKey key, RowRange selection) {
  PatternOutcome out{at};
  if (pattern() < 0) return out;
  switch (key) {
    case PatternKey::Enter:
      return DoubleClick(at);
    case PatternKey::Escape:
      out.hide_panels = true;
      break;
    case PatternKey::Delete:
      if (at.col == kPtnColParam) {
        ChangeRecord(at.row, [](PtnRec& r) { r.Params = {}; });
      } else if ((at.col == kPtnColNumber || at.col == kPtnColTime) && !cell_edit_.open) {
        // Not while a cell is being edited: the key belongs to the editor then.
        out.cursor = Run(PatternCommand::Delete, at, selection);
      }
      break;
  }
  return out;
}

GridCell PatternEditor::TargetChosen(GridCell at, const std::string& text) {
  const uint8_t target = TargetOfName(text);
  const bool done = ChangeRecord(at.row, [&](PtnRec& r) {
    r.Target = target;
    r.Params = {};
  });
  return done ? Right(at) : at;
}

bool PatternEditor::Enabled(PatternCommand c, int row) const {
  const int n = pattern();
  const bool chosen = n >= 0;
  const PtnRec* rec = PtnRowEditable(n, row) ? &edits_.data().Patterns[n].Records[row - 1] : nullptr;
  const bool used_row = rec && rec->Target != kTargetEmpty;
  const int count = Count();
  switch (c) {
    case PatternCommand::Copy:
    case PatternCommand::Delete:
    case PatternCommand::TestRun:
      return used_row;
    case PatternCommand::Paste:
      return chosen && !RecordClipboardEmpty(edits_.data());
    case PatternCommand::DeleteAll:
    case PatternCommand::Shift:
      return count > 0;
    case PatternCommand::ClearAll:
      return true;
    case PatternCommand::Sort:
      return count > 1;
    case PatternCommand::CopyFrom:
      return rec != nullptr;
    case PatternCommand::ParamInput:
      return rec && IsSerialTarget(rec->Target);
  }
  return false;
}

GridCell PatternEditor::Run(PatternCommand c, GridCell at, RowRange sel) {
  if (!Enabled(c, at.row)) return at;
  const int n = pattern();
  if (sel.first > sel.last) std::swap(sel.first, sel.last);
  GridCell out = at;
  switch (c) {
    case PatternCommand::Copy:
      // The clipboard is no part of the programme: no mark, no undo.
      CopyRecordsToClipboard(edits_.data(), n, sel.first - 1, sel.last - 1);
      break;
    case PatternCommand::Paste: {
      const std::string initial = SecondsToText(RecordClipboardLastTime(edits_.data()));
      const auto text = prompter_.InputBox(kPasteStepsCaption, kPasteStepsPrompt, initial);
      if (!text) break;
      const int32_t first_time = ReadTimeText(*text);
      edits_.Change(EditScope::Pattern(n), [&](DeviceData& d) {
        PasteRecords(d, n, at.row - 1, first_time);
        return true;
      });
      break;
    }
    case PatternCommand::Delete: {
      const int count = Count();
      edits_.Change(EditScope::Pattern(n), [&](DeviceData& d) {
        DeleteRecords(d, n, sel.first - 1, sel.last - sel.first + 1);
        return true;
      });
      // With the last records gone the cursor goes to the row above them.
      if (sel.last >= count) out.row = std::max(1, sel.first - 1);
      break;
    }
    case PatternCommand::DeleteAll:
      if (!prompter_.AskYesNo(kAskDeleteAllStepsText)) break;
      edits_.Change(EditScope::Pattern(n), [&](DeviceData& d) {
        ClearRecords(d, n);
        return true;
      });
      break;
    case PatternCommand::ClearAll:
      if (!prompter_.AskYesNo(kAskClearAllPatternsText)) break;
      edits_.Change(EditScope::AllPatterns(), [](DeviceData& d) {
        for (int p = 0; p < kPatternCount; ++p) ClearRecords(d, p);
        return true;
      });
      break;
    case PatternCommand::Sort:
      out.row = Normalise(at.row, ChangeKind::Order);
      break;
    case PatternCommand::Shift: {
      const auto text = prompter_.InputBox(kShiftCaption, kShiftPrompt, kShiftDefault);
      if (!text || text->empty()) break;
      const auto offset = ReadShiftText(*text, kLastRecordSecond);
      if (!offset) {
        prompter_.Beep();
        break;
      }
      edits_.Change(EditScope::Pattern(n), [&](DeviceData& d) {
        ShiftRecordTimes(d, n, at.row - 1, *offset);
        return true;
      });
      break;
    }
    case PatternCommand::CopyFrom: {
      const auto text = prompter_.InputBox(kCopyPatternCaption, CopyPatternPrompt(), "");
      if (!text || text->empty()) break;
      const auto source = ParseWholeNumber(*text);
      if (!source || *source < 1 || *source > kPatternCount) {
        prompter_.ShowError(kBadTableNoText);
        break;
      }
      // The copy and its putting in order are one step for undo.
      edits_.Change(EditScope::Pattern(n), [&](DeviceData& d) {
        CopyPattern(d, n, *source - 1);
        out.row = NormalisePattern(d, n, at.row);
        return true;
      });
      break;
    }
    case PatternCommand::ParamInput:
    case PatternCommand::TestRun:
      break;  // the window opens the assistant or asks the link
  }
  return out;
}

std::optional<std::string> PatternEditor::AssistantText(int row) const {
  if (!Enabled(PatternCommand::ParamInput, row)) return std::nullopt;
  return ParamBytesToText(edits_.data().Patterns[pattern()].Records[row - 1].Params);
}

void PatternEditor::AssistantClosed(int row, const std::optional<std::string>& text) {
  if (!Enabled(PatternCommand::ParamInput, row)) return;
  if (text) {
    StoreSerialText(row, *text);
  } else {
    ChangeRecord(row, [](PtnRec&) {});  // closed without OK: bytes kept, still marked
  }
}

}  // namespace varnel
