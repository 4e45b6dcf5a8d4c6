/*
 * Shows a year's sun list as a read-only table. SunListModel holds the rows as strings indexed by
 * column. data() hands out each cell's text, except for the bar column, and red text for a date
 * that SunListDateIsRed marks. SunHourHeader paints hour numbers over the bar column.
 * SunListDelegate paints the other cells itself and draws the bar from the raw cell string through
 * SunBarSpan. MakeSunListGrid puts the header, model and delegate on one view, with whole-row
 * single selection and the fixed widths from kSunListWidths.
 */
#include "ui/tools/sun_list_grid.h"

#include <QPainter>

#include "ui/qt_text.h"

namespace varnel::ui {

namespace {

constexpr int kInset = 4;      // text from the cell's top-left corner
constexpr int kBarWidth = 360; // 24 hours, one pixel per 240 seconds

// Over the bar column the heading shows the hours 2, 4, .. 22 instead of a
// title.
class SunHourHeader : public QHeaderView {
 public:
  explicit SunHourHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override {
    if (logical_index != kSunColBar) {
      QHeaderView::paintSection(painter, rect, logical_index);
      return;
    }
    // The pen is changed below, so save and restore keep it from leaking into the sections painted
    // after this one.
    painter->save();
    // The base paintSection is skipped for this column, so nothing else paints the background; the
    // button brush gives it the look of the other sections.
    painter->fillRect(rect, palette().button());
    painter->setPen(palette().buttonText().color());
    const QFontMetrics fm(font());
    // Eleven labels, the even hours 2 to 22; hours 0 and 24 get none.
    for (int k = 1; k <= 11; ++k) {
      const QString label = QString::number(2 * k);
      // At 15 pixels per hour (360 / 24), hour 2k lies 30k pixels in; k = 1 centres "2" at left +
      // 32, and k = 11 centres "22" at left + 332.
      const int centre = rect.left() + kInset + 30 * k - 2;
      painter->drawText(QRect(centre - fm.horizontalAdvance(label) / 2, rect.top(), fm.horizontalAdvance(label),
                              rect.height()),
                        Qt::AlignCenter, label);
    }
    painter->restore();
  }
};

// Day rows: white (or highlighted) cells with the text 4 pixels in, and the
// bar column drawn: hour ticks (red at 6, 12 and 18), a navy night and the
// yellow daylight from sunrise to sunset.
class SunListDelegate : public QStyledItemDelegate {
 public:
  explicit SunListDelegate(const SunListModel* model, QObject* parent)
      : QStyledItemDelegate(parent), model_(model) {}

  // The bar column ignores selection and always gets the base colour. Other cells paint their own
  // white or highlight fill instead of the style's.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    if (index.column() == kSunColBar) {
      // Reads the raw string straight from the model's rows, because data() gives no display value
      // for the bar column.
      PaintBar(painter, r, option.palette.base().color(), model_->rows()[index.row()][kSunColBar]);
    } else {
      painter->fillRect(r, selected ? option.palette.highlight().color() : QColor(Qt::white));
      QColor text = selected ? option.palette.highlightedText().color() : QColor(Qt::black);
      // A red date reaches the delegate as ForegroundRole, and only unselected rows use it, so the
      // highlighted text colour wins on the selected row.
      if (!selected && index.data(Qt::ForegroundRole).canConvert<QColor>()) {
        text = index.data(Qt::ForegroundRole).value<QColor>();
      }
      painter->setPen(text);
      painter->setFont(option.font);
      // Only the left and top edges move in, so long text runs to the right edge and is clipped
      // there.
      painter->drawText(r.adjusted(kInset, kInset, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                        index.data(Qt::DisplayRole).toString());
    }
    painter->restore();
  }

 private:
  // When SunBarSpan yields nothing, the cell keeps only its base fill, with no ticks. Ticks fall
  // at left + 15h, so h = 6 gives a red tick at left + 90. The navy band from top + 4 to bottom -
  // 4 is painted after the ticks and covers them, so ticks show only in the 4-pixel strips above
  // and below it. The yellow span is a pixel offset from the bar's left edge.
  static void PaintBar(QPainter* painter, const QRect& r, const QColor& grid, const std::string& cell) {
    painter->fillRect(r, grid);
    const auto span = SunBarSpan(cell);
    if (!span) return;
    const int left = r.left() + 1;
    for (int h = 1; h <= 23; ++h) {
      painter->setPen(h % 6 == 0 ? QColor(Qt::red) : QColor(Qt::blue));
      const int x = left + kBarWidth * h / 24;
      painter->drawLine(x, r.top(), x, r.bottom());
    }
    const int top = r.top() + 4;
    const int height = r.height() - 8;
    painter->fillRect(QRect(left, top, kBarWidth, height), QColor(0, 0, 128));
    painter->fillRect(QRect(left + span->first, top, span->second - span->first, height), QColor(Qt::yellow));
  }

  // Not owned; it is read on every paint, so the model must outlive the view.
  const SunListModel* model_;
};

}  // namespace

// A full reset, so attached views drop their selection and query the counts again.
void SunListModel::SetRows(std::vector<SunListRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

// A flat table: any valid parent has no children.
int SunListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SunListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kSunListColumns; }

QVariant SunListModel::data(const QModelIndex& index, int role) const {
  // Rows past the end give an empty value instead of indexing rows_.
  if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  const SunListRow& row = rows_[index.row()];
  // Only the display role of text columns carries text; the bar column's string reaches the screen
  // only through the delegate.
  if (role == Qt::DisplayRole && index.column() != kSunColBar) return Q(row[index.column()]);
  if (role == Qt::ForegroundRole && index.column() == kSunColDate && SunListDateIsRed(row)) return QColor(Qt::red);
  return {};
}

QVariant SunListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // Built once, on the first call, and kept for the rest of the run.
  static const SunListRow headings = SunListHeadings();
  return section >= 0 && section < kSunListColumns ? Q(headings[section]) : QVariant();
}

QTableView* MakeSunListGrid(SunListModel* model, QWidget* parent) {
  auto* view = new QTableView(parent);
  view->setObjectName("SunListGrid");
  view->setHorizontalHeader(new SunHourHeader(view));
  view->setModel(model);
  // The delegate gets the same model the view shows, since it reads the bar cells directly.
  view->setItemDelegate(new SunListDelegate(model, view));
  view->verticalHeader()->hide();
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  // Without this, the heading would highlight on each row selection.
  view->horizontalHeader()->setHighlightSections(false);
  view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  view->setWordWrap(false);
  // Widths come from kSunListWidths; the window sets them again on each showing.
  for (int c = 0; c < kSunListColumns; ++c) view->setColumnWidth(c, kSunListWidths[c]);
  return view;
}

}  // namespace varnel::ui
