#pragma once
// A read-only table model over one of the data set's grids. Model row r is
// grid row r + 1 (the heading row is the view's header).

#include <QAbstractTableModel>
#include <functional>

#include "core/session/grid_cells.h"

namespace varnel::ui {

inline constexpr int kBackgroundRole = Qt::UserRole + 1;  // CellBg as an integer
inline constexpr int kYearBarRole = Qt::UserRole + 2;     // bool

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using CellFn = std::function<CellLook(int row, int col)>;  // grid row (1-based)
  using RowsFn = std::function<int()>;                       // grid rows with the heading
  using HeadingFn = const char* (*)(int col);

  GridModel(int columns, HeadingFn heading, RowsFn rows, CellFn cell, int selectable_rows, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The data changed: rows and cells are read again.
  void Reload();

 private:
  int columns_;
  HeadingFn heading_;
  RowsFn rows_;
  CellFn cell_;
  int selectable_rows_;
  int row_count_ = 1;
};

}  // namespace varnel::ui
