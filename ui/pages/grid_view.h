#pragma once
// A QTableView set up as the data set's grids are: the Japanese grid face,
// 24-pixel rows, grid lines, the heading row as header, no row header.

#include <QTableView>

#include "ui/grids/cell_delegate.h"
#include "ui/grids/grid_model.h"

namespace varnel::ui {

QTableView* MakeGridView(GridModel* model, CellDelegate* delegate, QWidget* parent);

// Column widths of a view as a list, and back.
std::vector<int> ColumnWidths(const QTableView* view);
void SetColumnWidths(QTableView* view, const std::vector<int>& widths);

}  // namespace varnel::ui
