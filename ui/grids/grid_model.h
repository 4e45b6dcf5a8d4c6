#pragma once
// The one table model of the editing grids, over a grid's rules
// (core/session/grid_rules.h). Model row r is grid row r + 1 (the heading row
// is the view's header), so model row r shows slot r.
//
// It takes edits as a model does: setData() with a text commits a text
// editor's text, with an integer a pick list's choice, both through the rules
// (and so through the EditSession). It follows the session's notices for the
// parts the grid shows with ranged updates: rows come and go at the end (the
// empty row for a new slot stays last), dataChanged names the rows whose
// slots changed. Reload() reads everything again, for what replaces the list
// shown (another table chosen, a file opened, a receive).

#include <QAbstractTableModel>

#include "core/session/edit_session.h"
#include "core/session/grid_rules.h"

namespace varnel::ui {

inline constexpr int kBackgroundRole = Qt::UserRole + 1;  // CellBg as an integer
inline constexpr int kYearBarRole = Qt::UserRole + 2;     // bool

class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  GridModel(GridRules& rules, EditSession& edits, QObject* parent);
  ~GridModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // What a cell shows, as the delegate paints it.
  CellLook Look(const QModelIndex& index) const;
  GridRules& rules() const { return rules_; }
  static GridCell CellOf(const QModelIndex& index) { return {index.row() + 1, index.column()}; }

  // Everything read again; rows come and go at the end, so the view keeps
  // its current cell where it still is.
  void Reload();

 signals:
  // A committed edit sends the cursor to this cell (1-based row).
  void CursorRequested(int row, int col);
  // The grid's rows changed (an edit, an undo, a redo, a reload).
  void Changed();

 private:
  void Follow(const EditNotice& notice);
  void FitRows();

  GridRules& rules_;
  EditSession& edits_;
  int listener_ = 0;
  int row_count_ = 0;
};

}  // namespace varnel::ui
