#pragma once
// A QTableView set up as the data set's grids are: the Japanese grid face,
// 24-pixel rows, grid lines, the heading row as header, no row header. And
// the grid's cursor as a 1-based cell, the rows selected, the column widths.

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <vector>

#include "core/session/grid_rules.h"

namespace varnel::ui {

QTableView* MakeGridView(QAbstractItemModel* model, QAbstractItemDelegate* delegate, QWidget* parent);

// A grid's heading row: the grid face, left-aligned, and columns exactly as
// wide as they are set whatever the font (a header otherwise keeps every
// column at least as wide as its font's line height).
void SetUpGridHeader(QHeaderView* header);

// The grid's current cell with a 1-based row; {0, 0} when there is none.
GridCell CurrentCell(const QTableView* grid);
// The rows of the selection (1-based), or the current row when none is selected.
RowRange SelectedRows(const QTableView* grid);
// Makes the cell current, held within the grid's rows and columns.
void MoveToCell(QTableView* grid, GridCell cell);

// Column widths of a view as a list, and back.
std::vector<int> ColumnWidths(const QTableView* view);
void SetColumnWidths(QTableView* view, const std::vector<int>& widths);

}  // namespace varnel::ui
