#pragma once
// The schedule page "スケジュール編集" without its widgets: what a typed date,
// a double click, a key, the table pick list and each command do to the
// schedule, where the grid's current cell goes and when input is refused.
// Every change goes through the EditSession (marks, undo, the day states of
// the entries that changed).
//
// Grid rows: row 0 is the heading, row r (1..count + 1) shows entry r - 1, so
// one empty row follows the used entries. Rows above 200 are never selectable.

#include <optional>
#include <string>
#include <vector>

#include "core/common/clock.h"
#include "core/common/prompter.h"
#include "core/session/edit_session.h"
#include "core/session/grid_columns.h"
#include "core/session/grid_rules.h"

namespace varnel {

// The masked editor of the two date columns (the program's design form): the
// year takes letters or digits (upper case), month and day take digits (9
// may stay unfilled, 0 must be filled), the slashes stand fixed, and '_'
// shows an unfilled place, which the rules read as a blank.
inline constexpr const char* kSchDateMask = "!>AAAA/99/00;1;_";

inline constexpr const char* kPartDateText = "日付を最後まで入力してください";

bool SchRowSelectable(int row);

// A typed date on commit (the text as the editor holds it, a blank for each
// unfilled place), against the entry it was typed into.
//
// A year of four digits other than 2000..2099 is refused (the device keeps
// two digits); 'XXXX' (or 0000) is every year. Both dates of an entry are of
// one kind: an every-year date typed into a dated entry takes the other date
// into every year too (its month and day, as the grid shows it), and an
// every-year range may not run across the new year.
enum class DateCommit {
  Ignored,   // not a date column, or the text has blanks: no change, no sound
  Rejected,  // see the reasons below: warning sound, the reason shown
  Accepted,
};

// Why a typed date was refused, as the page shows it.
inline constexpr const char* kSchYearRangeText = "年は 2000～2099 (毎年は XXXX) です";
inline constexpr const char* kSchNoSuchDateText = "その日付はありません";
inline constexpr const char* kSchStartAfterEndText = "開始日が終了日より後になります";
inline constexpr const char* kSchAcrossNewYearText = "毎年の範囲は年をまたげません (開始日が終了日より後になります)";

struct SchDateResult {
  DateCommit outcome = DateCommit::Ignored;
  SchItem entry;       // the entry as it is to be stored (when accepted)
  std::string reason;  // why it was refused (when rejected)
};
SchDateResult CommitSchDate(const SchItem& entry, int col, const std::string& text);

// The text a date cell shows and its editor starts with: "2024/04/01", or
// "XXXX/05/01" for an every-year entry.
std::string SchDateCellText(const SchItem& entry, int col);

// The table pick list: the numbers ("1".."32") of the tables that have at
// least one step, and the entry's own table among them.
PickChoices SchTableChoices(const DeviceData& data, int row);

enum class SchedCommand { Insert, Delete, DeleteAll, Up, Down, Sort };

inline constexpr const char* kAskDeleteAllSchText = "全ての項目を削除しますか？";

// The keys the grid takes for itself on a cell that opens no editor.
enum class SchedKey { Enter, Space, Delete };

class ScheduleEditor : public GridRules {
 public:
  ScheduleEditor(EditSession& edits, Prompter& prompter, const Clock& clock);

  const DeviceData& data() const { return edits_.data(); }
  // The day states of the year shown are working data, not an edit.
  void ResolveYear(uint16_t year);

  int ColumnCount() const override { return kSchedColumns; }
  const char* Heading(int col) const override { return SchedHeading(col); }
  int RowCount() const override { return Count() + 2; }
  int SelectableRows() const override { return kSchItemCount; }
  CellLook Cell(int row, int col) const override { return SchedCell(data(), row, col); }
  EditScope Shows() const override { return EditScope::Schedule(); }

  CellEditorKind EditorKind(GridCell at) const override;
  // A date cell opens with the entry's date, or today for an empty entry.
  CellEditor OpenEditor(GridCell at) override;
  GridCell CommitText(GridCell at, const std::string& text) override;
  GridCell CommitChoice(GridCell at, int index) override;

  // A double click on a mark cell toggles the mark and moves one column on.
  GridCell DoubleClick(GridCell at);
  GridCell Key(GridCell at, SchedKey key);
  // The table list chose an item (its text).
  void TableChosen(int row, const std::string& text);

  bool Enabled(SchedCommand c, int row) const;
  // Runs a command on the current row (when enabled); returns the new current cell.
  GridCell Run(SchedCommand c, GridCell at);

  int Count() const;

 private:
  // Toggles (or clears) the mark of a weekday or holiday column.
  bool SetMark(int row, int col, bool toggle);

  EditSession& edits_;
  Prompter& prompter_;
  const Clock& clock_;
};

}  // namespace varnel
