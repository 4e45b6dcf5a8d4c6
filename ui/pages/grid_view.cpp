#include "ui/pages/grid_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <algorithm>

#include "ui/fonts.h"
#include "ui/qt_text.h"
#include "ui/list_popup.h"

namespace varnel::ui {

QTableView* MakeGridView(GridModel* model, CellDelegate* delegate, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setModel(model);
  view->setItemDelegate(delegate);
  view->setFont(GridFont());
  SetUpGridHeader(view->horizontalHeader());
  view->verticalHeader()->hide();
  view->verticalHeader()->setMinimumSectionSize(24);
  view->verticalHeader()->setDefaultSectionSize(24);
  view->setShowGrid(true);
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

QTableView* MakeEditGrid(GridModel* model, CellDelegate* delegate, QWidget* page, const char* name,
                         int help_context, bool row_selection) {
  QTableView* grid = MakeGridView(model, delegate, page);
  grid->setObjectName(name);
  grid->setProperty("helpContext", help_context);
  if (row_selection) {
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  }
  grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  grid->installEventFilter(page);
  return grid;
}

GridCell CurrentCell(const QTableView* grid) {
  const QModelIndex c = grid->currentIndex();
  return c.isValid() ? GridCell{c.row() + 1, c.column()} : GridCell{0, 0};
}

RowRange SelectedRows(const QTableView* grid) {
  const int row = CurrentCell(grid).row;
  RowRange r{row, row};
  const QModelIndexList rows = grid->selectionModel()->selectedIndexes();
  if (rows.isEmpty()) return r;
  r = {rows.front().row() + 1, rows.front().row() + 1};
  for (const QModelIndex& i : rows) {
    r.first = std::min(r.first, i.row() + 1);
    r.last = std::max(r.last, i.row() + 1);
  }
  return r;
}

void MoveToCell(QTableView* grid, GridCell cell) {
  const QAbstractItemModel* model = grid->model();
  const int row = std::clamp(cell.row, 1, std::max(1, model->rowCount())) - 1;
  const int col = std::clamp(cell.col, 0, std::max(0, model->columnCount() - 1));
  grid->setCurrentIndex(model->index(row, col));
}

QComboBox* AddNumberList(QWidget* top, const char* name, int count) {
  top->layout()->addWidget(new QLabel(Q("No."), top));
  auto* list = new QComboBox(top);
  list->setObjectName(name);
  LimitListRows(list, 10);
  list->setMinimumWidth(60);
  for (int i = 1; i <= count; ++i) list->addItem(QString::number(i));
  list->setCurrentIndex(-1);
  top->layout()->addWidget(list);
  return list;
}

std::vector<int> ColumnWidths(const QTableView* view) {
  std::vector<int> widths;
  for (int i = 0; i < view->model()->columnCount(); ++i) widths.push_back(view->columnWidth(i));
  return widths;
}

void SetColumnWidths(QTableView* view, const std::vector<int>& widths) {
  for (int i = 0; i < static_cast<int>(widths.size()); ++i) view->setColumnWidth(i, widths[i]);
}

}  // namespace varnel::ui
