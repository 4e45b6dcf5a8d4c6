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
  if (role != Qt::DisplayRole && role != kBackgroundRole && role != kYearBarRole && role != kDayStatesRole) {
    return {};
  }
  const CellLook look = cell_(index.row() + 1, index.column());
  if (role == Qt::DisplayRole) return Q(look.text);
  if (role == kBackgroundRole) return static_cast<uint>(look.background);
  if (role == kYearBarRole) return look.year_bar;
  QByteArray states(static_cast<qsizetype>(look.day_states.size()), '\0');
  for (size_t i = 0; i < look.day_states.size(); ++i) {
    const int32_t state = look.runs_nothing && look.day_states[i] == 2 ? 1 : look.day_states[i];
    states[static_cast<qsizetype>(i)] = static_cast<char>(state);
  }
  return states;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return Q(heading_(section));
  return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  if (index.row() >= selectable_rows_) return Qt::ItemIsEnabled;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable_ && editable_(index.row() + 1, index.column())) f |= Qt::ItemIsEditable;
  return f;
}

void GridModel::Reload() {
  const int rows = rows_() - 1;
  if (rows > row_count_) {
    beginInsertRows({}, row_count_, rows - 1);
    row_count_ = rows;
    endInsertRows();
  } else if (rows < row_count_) {
    beginRemoveRows({}, rows, row_count_ - 1);
    row_count_ = rows;
    endRemoveRows();
  }
  if (row_count_ > 0) emit dataChanged(index(0, 0), index(row_count_ - 1, columns_ - 1));
}

}  // namespace varnel::ui
