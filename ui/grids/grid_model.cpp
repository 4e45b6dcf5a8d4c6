#include "ui/grids/grid_model.h"

#include "ui/qt_text.h"

namespace varnel::ui {

GridModel::GridModel(int columns, HeadingFn heading, RowsFn rows, CellFn cell, int selectable_rows,
                     QObject* parent)
    : QAbstractTableModel(parent),
      columns_(columns),
      heading_(heading),
      rows_(std::move(rows)),
      cell_(std::move(cell)),
      selectable_rows_(selectable_rows) {
  row_count_ = rows_() - 1;
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : row_count_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role != Qt::DisplayRole && role != kBackgroundRole && role != kYearBarRole) return {};
  const CellLook look = cell_(index.row() + 1, index.column());
  if (role == Qt::DisplayRole) return Q(look.text);
  if (role == kBackgroundRole) return static_cast<uint>(look.background);
  return look.year_bar;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return Q(heading_(section));
  return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  if (index.row() >= selectable_rows_) return Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void GridModel::Reload() {
  beginResetModel();
  row_count_ = rows_() - 1;
  endResetModel();
}

}  // namespace varnel::ui
