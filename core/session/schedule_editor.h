#pragma once
// The schedule page "スケジュール編集" without its widgets: what a typed date,
// a double-click, a key, the table drop-down and each command do to the
// schedule, where the grid's current cell goes and when the warning sound
// plays. Every change goes through the EditSession (marks, undo). The page
// reads the grid again after every call (rows = count + 2, day states for the
// year shown, the title).
//
// Grid rows: row 0 is the heading, row r (1..count + 1) shows entry r - 1, so
// one empty row follows the used entries. Rows above 200 are never selectable.

#include <optional>
#include <string>
#include <vector>

#include "core/common/clock.h"
#include "core/session/cell_edit.h"
#include "core/session/edit_session.h"
#include "core/session/grid_columns.h"
#include "core/common/prompter.h"

namespace varnel {

struct GridCell {
  int row = 1;  // grid row, the heading being row 0
  int col = 0;
  bool operator==(const GridCell&) const = default;
};

// The masked editor of the two date columns: the year takes letters or digits
// (upper case, N), month and day take digits (0 may stay unfilled, 9 must be
// filled), the slashes stand fixed, and '_' shows an unfilled place, which
// the rules read as a blank.
inline constexpr const char* kSchDateMask = ">NNNN/00/99;_";

bool SchRowSelectable(int row);
// The masked cell editor is on for the date columns only.
inline bool SchCellEditable(int col) { return IsSchDateColumn(col); }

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

// The table drop-down: the numbers ("1".."32") of the tables that have at
// least one step, and the entry's own table among them (-1 when it is not).
struct TableChoices {
  std::vector<std::string> items;
  int selected = -1;
};
TableChoices SchTableChoices(const DeviceData& data, int row);

enum class SchedCommand { Insert, Delete, DeleteAll, Up, Down, Sort };

struct CommandDef {
  const char* name;      // the action's name
  const char* caption;   // menu caption with its mnemonic
  const char* shortcut;  // a key sequence in portable text ("Ctrl+Up"), empty for none
};

// The six commands in the order of the pop-up menu, with a null command
// standing for a separator.
struct SchedCommandItem {
  std::optional<SchedCommand> command;
};
const CommandDef& SchedCommandDefOf(SchedCommand c);
const std::vector<SchedCommandItem>& SchedMenuOrder();

inline constexpr const char* kAskDeleteAllSchText = "全ての項目を削除しますか？";

enum class SchedKey { Enter, Escape, Space, Delete };

// What the page does after a mouse or key rule.
struct SchedOutcome {
  GridCell cursor;               // the grid's current cell from now on
  bool hide_panels = false;      // Esc: the drop-down panels close
  bool open_table_list = false;  // the table drop-down opens over the cell
};

class ScheduleEditor {
 public:
  ScheduleEditor(EditSession& edits, Prompter& prompter, const Clock& clock);

  const CellEdit& cell_edit() const { return cell_edit_; }
  const DeviceData& data() const { return edits_.data(); }
  // The day states of the year shown are working data, not an edit.
  void ResolveYear(uint16_t year);

  // The cell editor opens on a date cell: the text handed to it (the entry's
  // date, or today for an empty entry); the entry becomes EditSchItem.
  std::string OpenEditor(GridCell at);
  // The editor reported its text; at the commit the typed date is taken.
  // `current` is the grid's current cell; the cell it should move to returns.
  GridCell ReportEditText(GridCell current, const std::string& text);
  // The editor closed without a commit (Esc).
  void CancelEditor() { cell_edit_.Close(); }
  // Why the last committed date was refused (the warning sound played);
  // empty when it was not.
  const std::string& refusal() const { return refusal_; }

  SchedOutcome DoubleClick(GridCell at);
  SchedOutcome Key(GridCell at, SchedKey key);
  // The table drop-down closed with a choice (not cancelled).
  void TableChosen(int row, const std::string& text);

  bool Enabled(SchedCommand c, int row) const;
  // Runs a command on the current row (when enabled); returns the new current cell.
  GridCell Run(SchedCommand c, GridCell at);

  int Count() const;
  int RowCount() const { return Count() + 2; }

 private:
  // Toggles (or clears) the mark of a weekday or holiday column.
  bool SetMark(int row, int col, bool toggle);

  EditSession& edits_;
  Prompter& prompter_;
  const Clock& clock_;
  CellEdit cell_edit_;
  std::string refusal_;
};

}  // namespace varnel
