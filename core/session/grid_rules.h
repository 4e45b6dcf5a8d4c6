#pragma once
// An editing grid of the window as its rules see it: its columns and rows,
// what each cell shows, which editor a cell opens and what a committed text or
// a choice from a pick list does. The schedule, time table and pattern editors
// implement it; the window has one grid model and one delegate that work
// through it (ui/grids), so a fourth editing grid is one more implementation.
//
// Grid rows count the heading as row 0: row r (1..) shows slot r - 1. Every
// change goes through the EditSession; the grid follows the session's
// notices for the parts Shows() names.

#include <optional>
#include <string>
#include <vector>

#include "core/session/edit_session.h"
#include "core/session/grid_cells.h"

namespace varnel {

struct GridCell {
  int row = 1;  // grid row, the heading being row 0
  int col = 0;
  bool operator==(const GridCell&) const = default;
};

// The grid's selected rows (first <= last).
struct RowRange {
  int first = 1;
  int last = 1;
};

enum class CellEditorKind {
  None,      // the cell opens no editor (a double click or a key may run a rule)
  Text,      // a line editor, masked or free
  PickList,  // a fixed list that drops down over the cell
};

// A pick list's items in order and the slot's own item among them.
struct PickChoices {
  std::vector<std::string> items;
  int selected = -1;  // -1: the slot's own item is none of them
  // Adds an item; `own` when it is the slot's.
  void Add(std::string item, bool own);
  // The item at list index `index`; nothing for an index outside the list
  // (a list closed without a choice).
  std::optional<std::string> At(int index) const;
};

// The editor a cell opens, as it opens.
struct CellEditor {
  CellEditorKind kind = CellEditorKind::None;
  // Text: an edit mask of the program's design form ("!--:90:00;1;_"), empty
  // for free text; the longest free text (0: no limit of its own); the text
  // the editor starts with.
  std::string mask;
  int max_length = 0;
  std::string text;
  // PickList: the items and the slot's own one.
  PickChoices choices;
  // A name for the list (the program's design names each drop-down list).
  std::string name;
};

class GridRules {
 public:
  virtual ~GridRules() = default;

  virtual int ColumnCount() const = 0;
  virtual const char* Heading(int col) const = 0;
  // Rows including the heading row.
  virtual int RowCount() const = 0;
  // Rows 1..SelectableRows() may be selected.
  virtual int SelectableRows() const = 0;
  virtual CellLook Cell(int row, int col) const = 0;
  // The parts of the data set the grid shows: a notice of the session that
  // touches them changes the grid.
  virtual EditScope Shows() const = 0;

  // Which editor the cell opens, cheaply (the grid asks while it draws).
  virtual CellEditorKind EditorKind(GridCell at) const = 0;
  // The editor opens: what it shows. The slot becomes the one being edited.
  virtual CellEditor OpenEditor(GridCell at) = 0;
  // A text editor's text is committed (Enter, Tab, a click elsewhere), with a
  // blank for each unfilled place of its mask. Returns the cell the cursor
  // goes to.
  virtual GridCell CommitText(GridCell at, const std::string& text) = 0;
  // A pick list's item is chosen (an index into the items OpenEditor gave).
  virtual GridCell CommitChoice(GridCell at, int index) = 0;
  // The editor went away, committed or not.
  virtual void EditorClosed() {}
};

// A masked text as far as it was typed: the places left unfilled at its end
// read as 0 ("08:35:  " reads "08:35:00"), so a time or a date typed up to a
// point is taken as it reads. Nothing when an unfilled place stands before a
// filled one, or nothing was typed; `literals` are the mask's fixed
// characters, which count as neither.
std::optional<std::string> TypedSoFar(const std::string& text, const std::string& literals);

}  // namespace varnel
