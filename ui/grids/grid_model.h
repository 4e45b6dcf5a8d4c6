#pragma once
// A read-only table model over one of the data set's grids. Model row r is
// grid row r + 1 (the heading row is the view's header).

#include <QAbstractTableModel>
#include <functional>

#include "core/session/grid_cells.h"

namespace varnel::ui {

inline constexpr int kBackgroundRole = Qt::UserRole + 1;  // CellBg as an integer
inline constexpr int kYearBarRole = Qt::UserRole + 2;     // bool
inline constexpr int kDayStatesRole = Qt::UserRole + 3;   // QByteArray, one state (0..2) per day

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using CellFn = std::function<CellLook(int row, int col)>;  // grid row (1-based)
  using RowsFn = std::function<int()>;                       // grid rows with the heading
  using HeadingFn = const char* (*)(int col);
  using EditableFn = std::function<bool(int row, int col)>;  // grid row (1-based)

  GridModel(int columns, HeadingFn heading, RowsFn rows, CellFn cell, int selectable_rows, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Cells whose cell editor may open; none unless set.
  void SetEditable(EditableFn editable) { editable_ = std::move(editable); }

  // The data changed: rows and cells are read again. Rows come and go at the
  // end, so the view keeps its current cell.
  void Reload();

 private:
  int columns_;
  HeadingFn heading_;
  RowsFn rows_;
  CellFn cell_;
  EditableFn editable_;
  int selectable_rows_;
  int row_count_ = 1;
};

}  // namespace varnel::ui
