#pragma once
// The pattern page "パターン編集" without its widgets: what the target
// drop-down, a typed time, parameter or comment, a key and each command do to
// the chosen pattern (WindowState::CurPatternIndex), where the grid's current
// cell goes, when the warning sound plays and what status panel 2 shows while
// a parameter is typed. Every change goes through the EditSession (SendPending
// of the pattern, both marks, undo). The page reads the grid again after every
// call (rows = count + 2, the title).
//
// Grid rows: row 0 is the heading, row r (1..count + 1) shows record r - 1.
// Edited records keep their slots; the pattern is put in order (sorted, the
// cursor staying on the same record by its tag) only when it is chosen, when
// the page is left, by Sort, by Copy from another pattern and after a file is
// opened.

#include <optional>
#include <string>
#include <vector>

#include "core/params/param_codec.h"
#include "core/session/cell_edit.h"
#include "core/session/edit_session.h"
#include "core/session/grid_columns.h"
#include "core/common/prompter.h"
#include "core/session/schedule_editor.h"
#include "core/session/table_editor.h"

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

// The target drop-down in list order and the code each entry stands for.
struct TargetChoices {
  std::vector<std::string> items;
  int selected = -1;  // the record's own target among them, -1 when none
};
TargetChoices PtnTargetChoices(const DeviceData& data, int pattern, int row);
// The code of a chosen target name; 0 (time set, no target) for a text that
// names none.
uint8_t TargetOfName(const std::string& name);

// The 16 contact bytes a typed contact text stands for: O on, X off, P pulse,
// anything else (and missing characters) no change; any case.
ParamBytes ContactParamBytes(const std::string& text);

bool IsSerialTarget(uint8_t target);

// A row of the chosen pattern that the rules work on (1..50).
bool PtnRowEditable(int pattern, int row);
// The cell editor is on for the time, parameter and comment columns of such a row.
bool PtnCellEditable(int pattern, int row, int col);

enum class PatternCommand {
  Copy, Paste, Delete, DeleteAll, ClearAll, Sort, Shift, CopyFrom, ParamInput, TestRun
};

struct PatternCommandItem {
  std::optional<PatternCommand> command;  // none: a separator
};
const CommandDef& PatternCommandDefOf(PatternCommand c);
// The pop-up menu's order; "テスト実行" is not in it (it has its button).
const std::vector<PatternCommandItem>& PatternMenuOrder();
// The pop-up menu opens only while a pattern is chosen and the row is 1..50.
bool PatternMenuOpens(int pattern, int row);

inline constexpr const char* kAskClearAllPatternsText = "全てのパターンをクリアしますか？";
inline constexpr const char* kCopyPatternCaption = "パターンのコピー";
inline constexpr const char* kBadParamText = "不正な書式です";
std::string CopyPatternPrompt();    // "コピー元のパターンNo.(1～50)を入力してください"
std::string TooManyBytesText();     // "バイト数が15以上です"

// Which parameter editor is open, for status panel 2.
enum class ParamEditing { None, Serial, Contact };

// Status panel 2 while a parameter cell is edited: for a serial parameter the
// byte count of the editor's text (or the counter's own reason when it cannot
// count), for a contact parameter "接点出力 n/16" with n following the caret.
std::string ParamCounterText(ParamEditing editing, const std::string& text, int caret,
                             bool all_selected);

enum class PatternKey { Enter, Escape, Delete };

struct PatternOutcome {
  GridCell cursor;
  bool hide_panels = false;       // Esc: the drop-down panels close
  bool open_target_list = false;  // InpDistPanel opens over the cell
};

class PatternEditor {
 public:
  PatternEditor(EditSession& edits, Prompter& prompter);

  int pattern() const;
  const DeviceData& data() const { return edits_.data(); }
  const CellEdit& cell_edit() const { return cell_edit_; }
  ParamEditing param_editing() const { return param_editing_; }

  // The pattern list chose pattern n (-1 none): it is put in order and the
  // cursor goes to row 1 (the first record). Returns the new row.
  int Choose(int n);
  // RefreshPatternPage: while the page is shown and a pattern is chosen, puts
  // it in order when asked to and returns the row of the record that was in
  // `row`; otherwise touches nothing and returns `row`.
  int Refresh(bool normalise, bool page_shown, int row);

  // The cell editor opens: the text handed to it. The record becomes EditPtnRec.
  std::string OpenEditor(GridCell at);
  // The longest text the cell's editor takes.
  int EditorLimit(GridCell at) const;
  // The editor reported its text; at the commit the text is taken. Returns the
  // cell the grid should move to.
  GridCell ReportEditText(GridCell current, const std::string& text);
  void CancelEditor();

  PatternOutcome DoubleClick(GridCell at);
  PatternOutcome Key(GridCell at, PatternKey key, RowRange selection);
  // The target list closed with a choice; returns the new cell.
  GridCell TargetChosen(GridCell at, const std::string& text);

  bool Enabled(PatternCommand c, int row) const;
  // Runs a command on the current cell and the selection (when enabled);
  // returns the new current cell. ParamInput and TestRun are not run here.
  GridCell Run(PatternCommand c, GridCell at, RowRange selection);

  // "シリアル送出パラメータ入力": the text the assistant opens with (nothing
  // when the command is disabled), and its closing. `text` is the field's text
  // on OK, nothing when closed otherwise; the pattern is marked changed either way.
  std::optional<std::string> AssistantText(int row) const;
  void AssistantClosed(int row, const std::optional<std::string>& text);

  int Count() const;
  int RowCount() const { return Count() + 2; }

 private:
  bool ChangeRecord(int row, const std::function<void(PtnRec&)>& change);
  // Writes a serial parameter text into the row's record, showing the codec's
  // error; the record is marked changed in every case.
  void StoreSerialText(int row, const std::string& text);
  int Normalise(int row, ChangeKind kind);

  EditSession& edits_;
  Prompter& prompter_;
  CellEdit cell_edit_;
  ParamEditing param_editing_ = ParamEditing::None;
};

}  // namespace varnel
