#include "ui/pages/grid_view.h"

#include <QHeaderView>

#include "ui/fonts.h"

namespace varnel::ui {

QTableView* MakeGridView(GridModel* model, CellDelegate* delegate, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setModel(model);
  view->setItemDelegate(delegate);
  view->setFont(GridFont());
  view->horizontalHeader()->setFont(GridFont());
  view->verticalHeader()->hide();
  view->verticalHeader()->setMinimumSectionSize(24);
  view->verticalHeader()->setDefaultSectionSize(24);
  view->setShowGrid(true);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->horizontalHeader()->setHighlightSections(false);
  view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  view->horizontalHeader()->setStretchLastSection(false);
  view->setWordWrap(false);
  return view;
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
