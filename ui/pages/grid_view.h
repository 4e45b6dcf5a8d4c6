#pragma once
// A QTableView set up as the data set's grids are: the Japanese grid face,
// 24-pixel rows, grid lines, the heading row as header, no row header. And
// what the editing pages share around their grid: the edit triggers and the
// pop-up menu's request, the cursor as a 1-based cell, the rows selected, the
// "No." list of a time table or pattern page.

#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>

#include "core/session/schedule_editor.h"
#include "core/session/table_editor.h"
#include "ui/actions/action_registry.h"
#include "ui/grids/cell_delegate.h"
#include "ui/grids/grid_model.h"
#include "ui/qt_text.h"

namespace varnel::ui {

QTableView* MakeGridView(GridModel* model, CellDelegate* delegate, QWidget* parent);

// A grid's heading row: the grid face, left-aligned, and columns exactly as
// wide as they are set whatever the font (a header otherwise keeps every
// column at least as wide as its font's line height).
void SetUpGridHeader(QHeaderView* header);

// An editing page's grid: a double click, F2 or a typed key opens the cell's
// editor, a right click asks for the pop-up menu, `page` filters its keys.
// With `row_selection` a drag selects whole rows (one block).
QTableView* MakeEditGrid(GridModel* model, CellDelegate* delegate, QWidget* page, const char* name,
                         int help_context, bool row_selection);

// The page's pop-up menu, filled from its list; `opens` (the row under the
// cursor) says whether it opens, `before` runs first when it does.
template <typename Opens, typename Before>
QMenu* AttachPopupMenu(QTableView* grid, QWidget* page, const char* name, int help_context,
                       const ActionRegistry& actions, const MenuList& items, Opens opens, Before before) {
  auto* menu = new QMenu(page);
  menu->setObjectName(name);
  menu->setProperty("helpContext", help_context);
  actions.Fill(menu, items);
  QObject::connect(grid, &QWidget::customContextMenuRequested, page, [grid, menu, opens, before](const QPoint& pos) {
    if (!opens()) return;
    before();
    menu->popup(grid->viewport()->mapToGlobal(pos));
  });
  return menu;
}

// How an editing page's cell editor talks to the page's rules (`editor`, a
// ScheduleEditor, TableEditor or PatternEditor): `mask` gives a cell's edit
// mask, the editor's first text comes from OpenEditor, a reported text goes
// to ReportEditText at the current cell; when that commits the cell, `apply`
// moves the grid to the cell the rules name once the editor has gone. `ended`
// (may be empty) runs when the editor commits or is cancelled.
template <typename Editor>
CellEditHooks PageEditHooks(Editor& editor, QObject* page, std::function<GridCell()> current,
                            std::function<void(GridCell)> apply, std::function<QString(int, int)> mask,
                            std::function<void()> ended = {}) {
  return {
      std::move(mask),
      [&editor](int row, int col) { return Q(editor.OpenEditor({row, col})); },
      [&editor, page, current, apply, ended](const QString& text) {
        const bool was_open = editor.cell_edit().open;
        const GridCell to = editor.ReportEditText(current(), S(text));
        if (was_open && !editor.cell_edit().open) {
          if (ended) ended();
          QMetaObject::invokeMethod(page, [apply, to] { apply(to); }, Qt::QueuedConnection);
        }
      },
      [&editor, ended] {
        editor.CancelEditor();
        if (ended) ended();
      },
  };
}

// The grid's current cell with a 1-based row; {0, 0} when there is none.
GridCell CurrentCell(const QTableView* grid);
// The rows of the selection (1-based), or the current row when none is selected.
RowRange SelectedRows(const QTableView* grid);
// Makes the cell current, held within the grid's rows and columns.
void MoveToCell(QTableView* grid, GridCell cell);

// The "No." caption and the list of numbers 1..count (none chosen), added to
// the page's top panel layout.
QComboBox* AddNumberList(QWidget* top, const char* name, int count);

// Column widths of a view as a list, and back.
std::vector<int> ColumnWidths(const QTableView* view);
void SetColumnWidths(QTableView* view, const std::vector<int>& widths);

}  // namespace varnel::ui
