#pragma once
// The time table page "時間表編集" without its widgets: what the kind and
// pattern pick lists, a typed time or comment, a key, each command and the
// search for a date do to the chosen table (WindowState::CurTableIndex), where
// the grid's current cell goes and when input is refused. Every change goes
// through the EditSession (SendPending of the table, both marks, undo).
// The commands the page shares with the pattern page are SlotListEditor's.

#include <optional>
#include <string>
#include <vector>

#include "core/data/names.h"
#include "core/session/grid_columns.h"
#include "core/session/normalise.h"
#include "core/session/slot_list_editor.h"

namespace varnel {

// The masked editor of the time column and the search field (the program's
// design form: 0 a digit that may stay unfilled, 9 one that must be filled):
// the first hour digit, and the search's year and month, may stay unfilled.
inline constexpr const char* kTblTimeMask = "!90:00:00;1;_";
inline constexpr const char* kFindDateMask = "!9999/99/00;1;_";
inline constexpr const char* kFindDateBlank = "    /  /  ";

// The kind pick list, by list index: the words of kStepKindNames.
inline constexpr int kStepKindChoices = static_cast<int>(kStepKindNames.size());
const char* StepKindItem(int index);
// The kind a list index stands for; 0 (unset) for no choice or an index
// outside the list.
uint8_t StepKindOfIndex(int index);
// The list index of a kind, -1 for a kind outside the list.
int StepKindIndex(uint8_t kind);

// A row of the chosen table that the rules work on (1..100).
bool TblRowEditable(int table, int row);

// The pattern pick list: the numbers ("1".."50") of the patterns that have
// records, and the step's own pattern among them.
PickChoices TblPatternChoices(const DeviceData& data, int table, int row);

inline constexpr const char* kNotFoundText = "見つかりません";
inline constexpr const char* kFoundPrefix = "発見:";
// A time of day past the last second, and one typed only in part.
inline constexpr const char* kLastTimeOfDayText = "時刻は 23:59:59 までです";
inline constexpr const char* kPartTimeText = "時刻を最後まで入力してください";

// What the time table page's commands need to know of its list.
struct TableRules {
  using Data = TableTraits;
  static int& Chosen(WindowState& s) { return s.CurTableIndex; }
  static int Chosen(const WindowState& s) { return s.CurTableIndex; }
  static EditScope Scope(int n) { return EditScope::Table(n); }
  static EditScope AllLists() { return EditScope::AllTables(); }
  static int Normalise(DeviceData& d, int n, int row) { return NormaliseTable(d, n, row); }
  static constexpr const char* kAskClearAllText = "全ての時間表をクリアしますか？";
  static constexpr const char* kClearAllStepName = "全ての時間表のクリア";
  static constexpr const char* kCopyFromCaption = "時間表のコピー";
  static constexpr const char* kCopyFromStepName = "他の時間表からのコピー";
  static constexpr const char* kLastTimeText = kLastTimeOfDayText;
  // "コピー元の時間表No.(1～32)を入力してください"
  static std::string CopyFromPrompt();
};

// The search: the table chosen from now on and status panel 1.
struct FindResult {
  bool searched = false;  // false: the text was no date, nothing changed
  int table = -1;
  int row = 1;  // the cursor's row from now on; 0: it stays where it is
  std::string status;
};

class TableEditor : public SlotListEditor<TableRules> {
 public:
  TableEditor(EditSession& edits, Prompter& prompter) : SlotListEditor(edits, prompter) {}

  int table() const { return list(); }

  int ColumnCount() const override { return kTableColumns; }
  const char* Heading(int col) const override { return TableHeading(col); }
  CellLook Cell(int row, int col) const override { return TableCell(data(), table(), row, col); }

  CellEditorKind EditorKind(GridCell at) const override;
  CellEditor OpenEditor(GridCell at) override;
  GridCell CommitText(GridCell at, const std::string& text) override;
  GridCell CommitChoice(GridCell at, int index) override;

  // The kind list chose list index `index` (-1 none): the kind, the time back
  // to 0; returns the new cell.
  GridCell KindChosen(GridCell at, int index);
  // The pattern list chose an item; nothing changes unless it names 1..50.
  GridCell PatternChosen(GridCell at, const std::string& text);
  // Delete on a cell (no editor open): the number and kind columns delete
  // the selected steps. Returns the new cell.
  GridCell DeleteKey(GridCell at, RowRange selection);

  // The search for the table that runs on the typed date. A date no entry
  // covers is refused and leaves the table shown.
  FindResult Find(const std::string& text);
};

}  // namespace varnel
