#include "ui/grids/grid_header.h"

#include <QStyleOptionHeader>

namespace varnel::ui {

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) { setHighlightSections(false); }

// As QHeaderView measures a section (the headings carry a text only), but in
// the header's own face.
QSize GridHeader::sectionSizeFromContents(int logical_index) const {
  ensurePolished();
  QStyleOptionHeader opt;
  initStyleOption(&opt);
  opt.section = logical_index;
  opt.fontMetrics = fontMetrics();
  if (model()) opt.text = model()->headerData(logical_index, orientation(), Qt::DisplayRole).toString();
  return style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this);
}

}  // namespace varnel::ui
