#pragma once
// The pattern page "パターン編集" without its widgets: what the target pick
// list, a typed time, parameter or comment, a key and each command do to the
// chosen pattern (WindowState::CurPatternIndex), where the grid's current cell
// goes, when input is refused and what status panel 2 shows while a parameter
// is typed. Every change goes through the EditSession (SendPending of the
// pattern, both marks, undo). The commands the page shares with the time
// table page are SlotListEditor's.

#include <optional>
#include <string>
#include <vector>

#include "core/params/param_codec.h"
#include "core/session/grid_columns.h"
#include "core/session/normalise.h"
#include "core/session/slot_list_editor.h"

namespace varnel {

// The masked editor of the time column: two fixed dashes, minutes and seconds.
inline constexpr const char* kPtnTimeMask = "!--:90:00;1;_";
// The masked editor of a contact parameter: sixteen characters of any kind.
inline constexpr const char* kContactParamMask = "cccccccccccccccc;0;_";
inline constexpr int kContactParamLength = 16;
// A serial parameter is free text up to this length.
inline constexpr int kSerialParamTextLimit = 1024;
// The last second a record may start at: --:99:59.
inline constexpr int32_t kLastRecordSecond = 5999;

inline constexpr const char* kLastRecordTimeText = "タイムは --:99:59 までです";
inline constexpr const char* kPartRecordTimeText = "タイムを最後まで入力してください";

// The target pick list in list order, the record's own target among them.
PickChoices PtnTargetChoices(const DeviceData& data, int pattern, int row);
// The code of a chosen target name; 0 (time set, no target) for a text that
// names none.
uint8_t TargetOfName(const std::string& name);

// The 16 contact bytes a typed contact text stands for: O on, X off, P pulse,
// anything else (and missing characters) no change; any case.
ParamBytes ContactParamBytes(const std::string& text);

bool IsSerialTarget(uint8_t target);

// A row of the chosen pattern that the rules work on (1..50).
bool PtnRowEditable(int pattern, int row);

inline constexpr const char* kBadParamText = "不正な書式です";
// "バイト数が15を超えています": a parameter holds 15 bytes at most.
std::string TooManyBytesText();
// Why a serial parameter text cannot be stored (kBadParamText,
// TooManyBytesText()), nothing when it can.
std::optional<std::string> SerialParamRefusal(const std::string& text);

// Which parameter editor is open, for status panel 2.
enum class ParamEditing { None, Serial, Contact };

// Status panel 2 while a parameter cell is edited: for a serial parameter the
// byte count of the editor's text (or the counter's own reason when it cannot
// count), for a contact parameter "接点出力 n/16" with n following the caret.
std::string ParamCounterText(ParamEditing editing, const std::string& text, int caret,
                             bool all_selected);

// What the pattern page's commands need to know of its list.
struct PatternRules {
  using Data = PatternTraits;
  static int& Chosen(WindowState& s) { return s.CurPatternIndex; }
  static EditScope Scope(int n) { return EditScope::Pattern(n); }
  static EditScope AllLists() { return EditScope::AllPatterns(); }
  static int Normalise(DeviceData& d, int n, int row) { return NormalisePattern(d, n, row); }
  static constexpr const char* kAskClearAllText = "全てのパターンをクリアしますか？";
  static constexpr const char* kClearAllStepName = "全てのパターンのクリア";
  static constexpr const char* kCopyFromCaption = "パターンのコピー";
  static constexpr const char* kCopyFromStepName = "他のパターンからのコピー";
  static constexpr const char* kLastTimeText = kLastRecordTimeText;
  // "コピー元のパターンNo.(1～50)を入力してください"
  static std::string CopyFromPrompt();
};

class PatternEditor : public SlotListEditor<PatternRules> {
 public:
  PatternEditor(EditSession& edits, Prompter& prompter) : SlotListEditor(edits, prompter) {}

  int pattern() const { return list(); }
  ParamEditing param_editing() const { return param_editing_; }

  int ColumnCount() const override { return kPatternColumns; }
  const char* Heading(int col) const override { return PatternHeading(col); }
  CellLook Cell(int row, int col) const override { return PatternCell(data(), pattern(), row, col); }

  CellEditorKind EditorKind(GridCell at) const override;
  // The parameter editor sets param_editing() until it closes.
  CellEditor OpenEditor(GridCell at) override;
  GridCell CommitText(GridCell at, const std::string& text) override;
  GridCell CommitChoice(GridCell at, int index) override;
  void EditorClosed() override { param_editing_ = ParamEditing::None; }

  // The target list chose a name; returns the new cell.
  GridCell TargetChosen(GridCell at, const std::string& text);
  // Delete on a cell (no editor open): the parameter column clears the
  // parameter, the number and time columns delete the selected records.
  GridCell DeleteKey(GridCell at, RowRange selection);

  // "シリアル送出パラメータ入力" and "テスト実行".
  bool Enabled(SlotCommand c, int row) const override;

  // "シリアル送出パラメータ入力": the text the assistant opens with (nothing
  // when the command is disabled), and its closing: `text` is the field's
  // text on OK (one that SerialParamRefusal takes), nothing when it was
  // closed otherwise; the pattern is marked changed either way.
  std::optional<std::string> AssistantText(int row) const;
  void AssistantClosed(int row, const std::optional<std::string>& text);

 private:
  // Writes a serial parameter text into the row's record, showing the codec's
  // error; the record is marked changed in every case.
  void StoreSerialText(int row, const std::string& text);

  ParamEditing param_editing_ = ParamEditing::None;
};

}  // namespace varnel
