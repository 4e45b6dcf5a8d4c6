/*
 * Builds the table views used for grids and converts between the view's 0-based cursor and
 * selection and the 1-based rows used elsewhere. MakeGridView installs the grid header and applies
 * the shared header setup, and the number pages adjust the selection afterwards. CurrentCell,
 * SelectedRows and MoveToCell add or subtract one on rows, while columns stay 0-based.
 * ColumnWidths and SetColumnWidths copy widths out and back by column position.
 */
#include "ui/pages/grid_view.h"

#include <QHeaderView>
#include <algorithm>

#include "ui/fonts.h"
#include "ui/grids/grid_header.h"
#include "ui/qt_text.h"

namespace varnel::ui {

QTableView* MakeGridView(QAbstractItemModel* model, QAbstractItemDelegate* delegate, QWidget* parent) {
  auto* view = new QTableView(parent);
  // The face before the model: the heading row measures itself as the model
  // comes, and would load the window's face in vain first.
  // The row headings are hidden before too: hidden, they measure nothing.
  view->setFont(GridFont());
  view->setHorizontalHeader(new GridHeader(view));
  view->verticalHeader()->hide();
  view->setModel(model);
  view->setItemDelegate(delegate);
  SetUpGridHeader(view->horizontalHeader());
  view->verticalHeader()->setMinimumSectionSize(24);
  view->verticalHeader()->setDefaultSectionSize(24);
  view->setShowGrid(true);
  // Cells are never edited through Qt's own triggers, and the selection stays single unless a
  // caller changes it, as the number pages do.
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->horizontalHeader()->setStretchLastSection(false);
  view->setWordWrap(false);
  return view;
}

void SetUpGridHeader(QHeaderView* header) {
  header->setFont(GridFont());
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setHighlightSections(false);
  header->setMinimumSectionSize(4);
}

GridCell CurrentCell(const QTableView* grid) {
  const QModelIndex c = grid->currentIndex();
  // Example: view row 4, column 2 gives {5, 2}; with no current index the result is {0, 0}, so row
  // 0 means no cell.
  return c.isValid() ? GridCell{c.row() + 1, c.column()} : GridCell{0, 0};
}

RowRange SelectedRows(const QTableView* grid) {
  const int row = CurrentCell(grid).row;
  RowRange r{row, row};
  const QModelIndexList rows = grid->selectionModel()->selectedIndexes();
  if (rows.isEmpty()) return r;
  // Seeded from the first selected index rather than the current row, so the current row counts
  // only when nothing is selected. Example: view rows 2..5 selected give {3, 6}.
  r = {rows.front().row() + 1, rows.front().row() + 1};
  for (const QModelIndex& i : rows) {
    r.first = std::min(r.first, i.row() + 1);
    r.last = std::max(r.last, i.row() + 1);
  }
  return r;
}

void MoveToCell(QTableView* grid, GridCell cell) {
  const QAbstractItemModel* model = grid->model();
  // The 1-based row is clamped into 1..rowCount and then made 0-based; row 99 in a 10-row model
  // becomes view row 9. With zero rows the upper bound is 1, giving index(0, col).
  const int row = std::clamp(cell.row, 1, std::max(1, model->rowCount())) - 1;
  // A column of -3 becomes 0, and one past the end becomes the last column.
  const int col = std::clamp(cell.col, 0, std::max(0, model->columnCount() - 1));
  grid->setCurrentIndex(model->index(row, col));
}

std::vector<int> ColumnWidths(const QTableView* view) {
  std::vector<int> widths;
  // There is one entry per model column, in column order, which is the position SetColumnWidths
  // reads them back by.
  for (int i = 0; i < view->model()->columnCount(); ++i) widths.push_back(view->columnWidth(i));
  return widths;
}

void SetColumnWidths(QTableView* view, const std::vector<int>& widths) {
  // Only as many columns as the list holds are set; any further model columns keep their widths.
  for (int i = 0; i < static_cast<int>(widths.size()); ++i) view->setColumnWidth(i, widths[i]);
}

}  // namespace varnel::ui
