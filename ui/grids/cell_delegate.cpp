#include "ui/grids/cell_delegate.h"

#include <QPainter>

#include "core/session/grid_cells.h"
#include "ui/grids/grid_model.h"

namespace varnel::ui {

namespace {

QColor BackgroundColour(CellBg bg, const QPalette& palette) {
  switch (bg) {
    case CellBg::Heading:
      return palette.color(QPalette::Button);
    case CellBg::Workspace:
      return QColor(0xAB, 0xAB, 0xAB);
    default:
      return QColor::fromRgb(static_cast<QRgb>(bg));
  }
}

}  // namespace

void CellDelegate::SetYearBarSource(const DeviceData* data, std::function<int()> year) {
  data_ = data;
  year_ = std::move(year);
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const auto bg = static_cast<CellBg>(index.data(kBackgroundRole).toUInt());
  const bool data_cell = bg != CellBg::Workspace && (index.flags() & Qt::ItemIsSelectable);
  const bool selected = data_cell && (option.state & QStyle::State_Selected);
  const QRect rect = option.rect;
  painter->save();
  painter->fillRect(rect, selected ? option.palette.color(QPalette::Highlight) : BackgroundColour(bg, option.palette));
  if (index.data(kYearBarRole).toBool() && data_ && year_) {
    PaintYearBar(painter, rect, data_->Schedule[index.row()]);
  }
  const QString text = index.data(Qt::DisplayRole).toString();
  if (!text.isEmpty()) {
    QColor ink = Qt::black;
    if (selected) ink = option.palette.color(QPalette::HighlightedText);
    if (bg == CellBg::Workspace) ink = option.palette.color(QPalette::Disabled, QPalette::Text);
    painter->setPen(ink);
    painter->setFont(option.font);
    painter->drawText(rect.adjusted(4, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  }
  painter->restore();
}

// One pixel per day: blue month lines from top to bottom, then each day's
// state over them, 5 pixels short of both edges, so the month lines show only
// at the top and bottom.
void CellDelegate::PaintYearBar(QPainter* painter, const QRect& rect, const SchItem& item) const {
  const int year = year_();
  const int x0 = rect.left() + 2;
  painter->setPen(QColor(0x00, 0x00, 0xFF));
  for (int m = 1; m <= 12; ++m) {
    const int x = x0 + MonthStartOffset(year, m);
    painter->drawLine(x, rect.top(), x, rect.bottom());
  }
  const QColor red(0xFF, 0x00, 0x00), green(0x00, 0x80, 0x00), black(0x00, 0x00, 0x00);
  const int days = DaysInYearOf(year);
  for (int d = 0; d < days && d < kDayStateCount; ++d) {
    const int state = item.DayStates[d];
    painter->setPen(state == 2 ? red : state == 1 ? green : black);
    painter->drawLine(x0 + d, rect.top() + 5, x0 + d, rect.bottom() - 5);
  }
}

}  // namespace varnel::ui
