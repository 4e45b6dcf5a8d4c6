#pragma once
// Paints grid cells as the data set's grids are drawn: the background the
// cell look names, black text 4 pixels in from the top-left corner, the
// highlight colours on a selected data cell, and the schedule's year bars.

#include <QStyledItemDelegate>
#include <functional>

#include "core/data/device_data.h"

namespace varnel::ui {

class CellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit CellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
  // For the schedule grid: where the day states come from and the year shown.
  void SetYearBarSource(const DeviceData* data, std::function<int()> year);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  void PaintYearBar(QPainter* painter, const QRect& rect, const SchItem& item) const;
  const DeviceData* data_ = nullptr;
  std::function<int()> year_;
};

}  // namespace varnel::ui
