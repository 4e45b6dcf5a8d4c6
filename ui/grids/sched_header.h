#pragma once
// The schedule grid's heading row: over the year bar column it shows the
// month numbers at the day on which each month begins.

#include <functional>

#include "ui/grids/grid_header.h"

namespace varnel::ui {

class SchedHeader : public GridHeader {
  Q_OBJECT
 public:
  SchedHeader(std::function<int()> year, QWidget* parent);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;

 private:
  std::function<int()> year_;
};

}  // namespace varnel::ui
