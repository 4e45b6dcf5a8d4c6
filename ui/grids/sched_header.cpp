/*
 * Draws each section as the base header does, then writes the month numbers 1 to 12 over the year
 * bar column. Each number sits just past the pixel where its month starts in the year the callback
 * gives.
 */
#include "ui/grids/sched_header.h"

#include <QPainter>

#include "core/session/grid_cells.h"

namespace varnel::ui {

SchedHeader::SchedHeader(std::function<int()> year, QWidget* parent)
    : GridHeader(parent), year_(std::move(year)) {}

void SchedHeader::paintSection(QPainter* painter, const QRect& rect, int logical_index) const {
  painter->save();
  GridHeader::paintSection(painter, rect, logical_index);
  painter->restore();
  if (logical_index != kSchColYearBar) return;
  const int year = year_();
  painter->save();
  painter->setPen(palette().color(QPalette::ButtonText));
  // The clip keeps the late months' numbers inside the section.
  painter->setClipRect(rect);
  for (int m = 1; m <= 12; ++m) {
    const int x = rect.left() + 4 + MonthStartOffset(year, m) + 1;
    painter->drawText(QRect(x, rect.top() + 4, 30, rect.height() - 4), Qt::AlignLeft | Qt::AlignTop,
                      QString::number(m));
  }
  painter->restore();
}

}  // namespace varnel::ui
