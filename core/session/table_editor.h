#pragma once
// The time table page "時間表編集" without its widgets: what the kind and
// pattern drop-downs, a typed time or comment, a key, each command and the
// search for a date do to the chosen table (WindowState::CurTableIndex), where
// the grid's current cell goes and when the warning sound plays. Every change
// goes through the EditSession (SendPending of the table, both marks, undo).
// The page reads the grid again after every call (rows = count + 2, the
// title) and clears status panel 1 unless a call hands it a text.
//
// Grid rows: row 0 is the heading, row r (1..count + 1) shows step r - 1.
// Edited steps keep their slots; the table is put in order (sorted, the
// cursor staying on the same step by its tag) only when it is chosen, when
// the page is left, by Sort, by Copy from another table, by a search and
// after a file is opened.

#include <optional>
#include <string>
#include <vector>

#include "core/data/names.h"
#include "core/session/cell_edit.h"
#include "core/session/edit_session.h"
#include "core/session/grid_columns.h"
#include "core/common/prompter.h"
#include "core/session/schedule_editor.h"

namespace varnel {

// The masked editor of the time column and the search field (digits; 0 may
// stay unfilled, 9 must be filled; '_' shows an unfilled place, which the
// rules read as a blank): the first hour digit, and the search's year and
// month, may stay unfilled.
inline constexpr const char* kTblTimeMask = "09:99:99;_";
inline constexpr const char* kFindDateMask = "0000/00/99;_";
inline constexpr const char* kFindDateBlank = "    /  /  ";

// The kind drop-down, by list index: the words of kStepKindNames.
inline constexpr int kStepKindChoices = static_cast<int>(kStepKindNames.size());
const char* StepKindItem(int index);
// The kind a list index stands for; 0 (unset) for no choice or an index
// outside the list.
uint8_t StepKindOfIndex(int index);
// The list index of a kind, -1 for a kind outside the list.
int StepKindIndex(uint8_t kind);

// A row of the chosen table that the rules work on (1..100).
bool TblRowEditable(int table, int row);
// The cell editor is on for the time and comment columns of such a row.
bool TblCellEditable(int table, int row, int col);

// The pattern drop-down: the numbers ("1".."50") of the patterns that have
// records, and the step's own pattern among them (-1 when it is not).
struct PatternChoices {
  std::vector<std::string> items;
  int selected = -1;
};
PatternChoices TblPatternChoices(const DeviceData& data, int table, int row);

enum class TableCommand { Copy, Paste, Delete, DeleteAll, ClearAll, Sort, Shift, CopyFrom };

// The eight commands in the order of the pop-up menu, a null command standing
// for a separator.
struct TableCommandItem {
  std::optional<TableCommand> command;
};
const CommandDef& TableCommandDefOf(TableCommand c);
const std::vector<TableCommandItem>& TableMenuOrder();
// The pop-up menu opens only while a table is chosen and the row is 1..100.
bool TableMenuOpens(int table, int row);

inline constexpr const char* kAskDeleteAllStepsText = "全ステップを削除しますか？";
inline constexpr const char* kAskClearAllTablesText = "全ての時間表をクリアしますか？";
inline constexpr const char* kPasteStepsCaption = "ステップの貼り付け";
inline constexpr const char* kPasteStepsPrompt = "貼り付けるステップの先頭タイムを入力してください";
inline constexpr const char* kShiftCaption = "タイムのシフト";
inline constexpr const char* kShiftPrompt = "シフトするタイムを入力してください\n(±xx:xx:xx)";
inline constexpr const char* kShiftDefault = "+00:00:00";
inline constexpr const char* kCopyTableCaption = "時間表のコピー";
inline constexpr const char* kBadTableNoText = "不正なNo.です";
inline constexpr const char* kNotFoundText = "見つかりません";
inline constexpr const char* kFoundPrefix = "発見:";
std::string CopyTablePrompt();  // "コピー元の時間表No.(1～32)を入力してください"

// The grid's selected rows (first <= last).
struct RowRange {
  int first = 1;
  int last = 1;
};

enum class TableKey { Enter, Escape, Delete };

// What the page does after a mouse or key rule.
struct TableOutcome {
  GridCell cursor;
  bool hide_panels = false;        // Esc: the drop-down panels close
  bool open_kind_list = false;     // InpTypePanel opens over the cell
  bool open_pattern_list = false;  // InpPatternPanel opens over the cell
};

// The search: the table chosen from now on (-1 none) and status panel 1.
struct FindResult {
  bool searched = false;  // false: the text was no date, nothing changed
  int table = -1;
  int row = 1;
  std::string status;
};

class TableEditor {
 public:
  TableEditor(EditSession& edits, Prompter& prompter);

  int table() const;
  const DeviceData& data() const { return edits_.data(); }
  const CellEdit& cell_edit() const { return cell_edit_; }

  // The table list chose table n (-1 none): it is put in order and the cursor
  // goes to the row of the step that was first. Returns the new row.
  int Choose(int n);
  // RefreshTablePage: while the page is shown and a table is chosen, puts it
  // in order when asked to and returns the row of the step that was in `row`;
  // otherwise touches nothing and returns 1.
  int Refresh(bool normalise, bool page_shown, int row);

  // The cell editor opens: the text handed to it (the time or the comment of
  // the row's step); the step becomes EditTblStep.
  std::string OpenEditor(GridCell at);
  // The editor reported its text; at the commit the text is taken. `current`
  // is the grid's current cell; the cell it should move to returns.
  GridCell ReportEditText(GridCell current, const std::string& text);
  void CancelEditor() { cell_edit_.Close(); }

  TableOutcome DoubleClick(GridCell at);
  TableOutcome Key(GridCell at, TableKey key, RowRange selection);
  // The kind list closed with list index `index` (-1 none); returns the new cell.
  GridCell KindChosen(GridCell at, int index);
  // The pattern list closed with a choice; nothing changes unless it names 1..50.
  GridCell PatternChosen(GridCell at, const std::string& text);

  bool Enabled(TableCommand c, int row) const;
  // Runs a command on the current cell and the selection (when enabled);
  // returns the new current cell.
  GridCell Run(TableCommand c, GridCell at, RowRange selection);

  // The search for the table that runs on the typed date.
  FindResult Find(const std::string& text);

  int Count() const;
  int RowCount() const { return Count() + 2; }

 private:
  // Writes the row's step; false when no table is chosen or the row is outside 1..100.
  bool ChangeStep(int row, const std::function<void(TblStep&)>& change);
  int Normalise(int row, ChangeKind kind);

  EditSession& edits_;
  Prompter& prompter_;
  CellEdit cell_edit_;
};

}  // namespace varnel
