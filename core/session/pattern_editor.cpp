/*
 * Applies the pattern page's edits to records of the chosen pattern. Each editor is set up from
 * its record, and each typed text, pick or key is checked and written through ChangeSlot. The
 * result is the grid cell to go to. OpenEditor records which parameter editor is open, so
 * ParamCounterText can fill status panel 2 until EditorClosed resets it.
 */
#include "core/session/pattern_editor.h"

#include <algorithm>
#include <cctype>

#include "core/data/names.h"
#include "core/data/pattern_ops.h"
#include "core/text/byte_count.h"
#include "core/text/utf16.h"

namespace varnel {

namespace {

constexpr const char* kTimeStepName = "タイムの入力";
constexpr const char* kTargetStepName = "対象の選択";
constexpr const char* kParamStepName = "パラメータの入力";
constexpr const char* kParamClearStepName = "パラメータの消去";

// The cell one column to the right on the same row, where the current cell goes after a target is
// chosen.
GridCell Right(GridCell c) { return {c.row, c.col + 1}; }

}  // namespace

PickChoices PtnTargetChoices(const DeviceData& data, int pattern, int row) {
  PickChoices c;
  // Rows outside the pattern are never read; -1 then stands for no own target.
  const int own = PtnRowEditable(pattern, row) ? data.Patterns[pattern].Records[row - 1].Target : -1;
  for (const CodeName& t : kTargetNames) {
    c.Add(t.text, t.code == own);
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
  // Characters past the byte array's size are ignored. Missing characters, and any letter other
  // than O, X or P, leave the byte at 0; "oxp" gives 1, 2, 4 and zeros after.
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

std::string PatternRules::CopyFromPrompt() {
  return "コピー元のパターンNo.(1～" + std::to_string(kPatternCount) + ")を入力してください";
}

std::string TooManyBytesText() { return "バイト数が" + std::to_string(kParamLimit) + "を超えています"; }

std::optional<std::string> SerialParamRefusal(const std::string& text) {
  // The text is decoded into a throwaway array only to learn the count: a negative count means it
  // does not parse, and one above kParamLimit means too many bytes.
  ParamBytes scratch{};
  const int n = ParamTextToBytes(text, scratch, kParamLimit);
  if (n < 0) return kBadParamText;
  if (n > kParamLimit) return TooManyBytesText();
  return std::nullopt;
}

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
      // At the end of the text, or with everything selected, the counter shows the full length.
      // Otherwise it shows the place after the caret, capped at 16: five characters with the caret
      // at 2 read 3/16, and with the caret at 5 they read 5/16.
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

CellEditorKind PatternEditor::EditorKind(GridCell at) const {
  if (!RowEditable(at.row)) return CellEditorKind::None;
  switch (at.col) {
    case kPtnColTarget:
      return CellEditorKind::PickList;
    case kPtnColTime:
    case kPtnColParam:
    case kPtnColComment:
      return CellEditorKind::Text;
    default:
      return CellEditorKind::None;
  }
}

CellEditor PatternEditor::OpenEditor(GridCell at) {
  // Reset first, so a parameter editor opened before does not keep status panel 2 counting for
  // another cell.
  param_editing_ = ParamEditing::None;
  CellEditor e;
  e.kind = EditorKind(at);
  const PtnRec* rec = SlotAt(at.row);
  if (!rec) return e;
  switch (at.col) {
    case kPtnColTarget:
      e.name = "SelDistComboBox";
      e.choices = PtnTargetChoices(data(), pattern(), at.row);
      break;
    case kPtnColTime:
      e.mask = kPtnTimeMask;
      e.text = PatternTimeText(rec->Time);
      break;
    case kPtnColComment:
      e.text = rec->Comment;
      break;
    case kPtnColParam:
      // The serial limit is set before the target is checked, so the parameter of any other target
      // opens as empty plain text with no counter.
      e.max_length = kSerialParamTextLimit;
      if (IsSerialTarget(rec->Target)) {
        e.text = ParamBytesToText(rec->Params);
        param_editing_ = ParamEditing::Serial;
      } else if (rec->Target == kTargetContact) {
        e.mask = kContactParamMask;
        e.max_length = kContactParamLength;
        e.text = ContactParamText(rec->Params);
        param_editing_ = ParamEditing::Contact;
      }
      break;
    default:
      break;
  }
  return e;
}

void PatternEditor::StoreSerialText(int row, const std::string& text) {
  int result = 0;
  // The change is made and marked before the result is checked, so the record stays marked changed
  // even when an error is then shown.
  ChangeSlot(row, kParamStepName, [&](PtnRec& r) { result = ParamTextToBytes(text, r.Params, kParamLimit); });
  if (result < 0) {
    prompter_.ShowError(kBadParamText);
  } else if (result > kParamLimit) {
    prompter_.ShowError(TooManyBytesText());
  }
}

GridCell PatternEditor::CommitText(GridCell at, const std::string& text) {
  if (EditorKind(at) != CellEditorKind::Text) return at;
  const PtnRec& rec = *SlotAt(at.row);
  switch (at.col) {
    case kPtnColTime: {
      // A time typed up to a point reads with zeros for the places left.
      const auto typed = TypedSoFar(text, "-:");
      if (!typed) {
        prompter_.Refuse(kPartRecordTimeText);
        return at;
      }
      const int32_t seconds = ReadTimeText(*typed);
      // A result outside 0..kLastRecordSecond is refused before any change, and the cell stays
      // where it is.
      if (seconds < 0 || seconds > kLastRecordSecond) {
        prompter_.Refuse(kLastRecordTimeText);
        return at;
      }
      ChangeSlot(at.row, kTimeStepName, [&](PtnRec& r) {
        r.Time = seconds;
        // An empty record that is given a time takes target 0, so the time alone makes it a time
        // set; the cell then moves to the target column.
        if (r.Target == kTargetEmpty) r.Target = 0;
      });
      return {at.row, kPtnColTarget};
    }
    case kPtnColParam:
      if (IsSerialTarget(rec.Target)) {
        StoreSerialText(at.row, text);
      } else if (rec.Target == kTargetContact) {
        ChangeSlot(at.row, kParamStepName, [&](PtnRec& r) { r.Params = ContactParamBytes(text); });
      } else {
        ChangeSlot(at.row, kParamStepName, [](PtnRec&) {});  // marked changed, nothing to store
      }
      return at;
    case kPtnColComment:
      return CommitComment(at, text);
    default:
      return at;
  }
}

GridCell PatternEditor::CommitChoice(GridCell at, int index) {
  if (at.col != kPtnColTarget) return at;
  // The index is looked up in a freshly built list, so it must follow the order the pick list was
  // opened with; an index with no item leaves the cell.
  const auto item = PtnTargetChoices(data(), pattern(), at.row).At(index);
  return item ? TargetChosen(at, *item) : at;
}

GridCell PatternEditor::TargetChosen(GridCell at, const std::string& text) {
  const uint8_t target = TargetOfName(text);
  const bool done = ChangeSlot(at.row, kTargetStepName, [&](PtnRec& r) {
    r.Target = target;
    // Choosing a target clears the parameter bytes; the cell moves right only when ChangeSlot
    // reports the change as made.
    r.Params = {};
  });
  return done ? Right(at) : at;
}

GridCell PatternEditor::DeleteKey(GridCell at, RowRange selection) {
  if (at.col == kPtnColParam) {
    ChangeSlot(at.row, kParamClearStepName, [](PtnRec& r) { r.Params = {}; });
    return at;
  }
  if (at.col != kPtnColNumber && at.col != kPtnColTime) return at;
  return Run(SlotCommand::Delete, at, selection);
}

bool PatternEditor::Enabled(SlotCommand c, int row) const {
  const PtnRec* rec = SlotAt(row);
  switch (c) {
    case SlotCommand::TestRun:
      return rec && SlotUsed(*rec);
    case SlotCommand::ParamInput:
      return rec && IsSerialTarget(rec->Target);
    default:
      return SlotListEditor::Enabled(c, row);
  }
}

std::optional<std::string> PatternEditor::AssistantText(int row) const {
  if (!Enabled(SlotCommand::ParamInput, row)) return std::nullopt;
  return ParamBytesToText(SlotAt(row)->Params);
}

void PatternEditor::AssistantClosed(int row, const std::optional<std::string>& text) {
  if (!Enabled(SlotCommand::ParamInput, row)) return;
  if (text) {
    StoreSerialText(row, *text);
  } else {
    ChangeSlot(row, kParamStepName, [](PtnRec&) {});  // closed without OK: bytes kept, still marked
  }
}

}  // namespace varnel
