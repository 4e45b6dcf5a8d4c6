#pragma once
// The grid of the sunrise/sunset list: a model over the rows of one area and
// year, the heading row with its hour scale over the bar column, and the
// cells with 4-pixel text insets, red dates and the day/night bar.

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <vector>

#include "core/tools/sun_list.h"

namespace varnel::ui {

class SunListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit SunListModel(QObject* parent) : QAbstractTableModel(parent) {}

  void SetRows(std::vector<SunListRow> rows);
  const std::vector<SunListRow>& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // Display: the cell text (none for the bar column); foreground red for a
  // red date.
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<SunListRow> rows_;
};

// The view with the sun list's columns, header and cell drawing.
QTableView* MakeSunListGrid(SunListModel* model, QWidget* parent);

// Column widths of the list in pixels.
inline constexpr int kSunListWidths[kSunListColumns] = {78, 45, 45, 45, 362, 100};

}  // namespace varnel::ui
