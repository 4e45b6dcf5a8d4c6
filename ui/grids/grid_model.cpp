/*
 * Presents a grid's rules as a Qt table whose row r is grid row r + 1, reading each cell's look,
 * heading and editability from the rules on demand and committing edits back through them. It
 * listens to the edit session from construction until destruction. On a notice that touches what
 * the grid shows, it grows or shrinks the rows at the end, then reports the changed rows.
 */
#include "ui/grids/grid_model.h"

#include <algorithm>

#include "ui/qt_text.h"

namespace varnel::ui {

GridModel::GridModel(GridRules& rules, EditSession& edits, QObject* parent)
    : QAbstractTableModel(parent), rules_(rules), edits_(edits) {
  // The rules' row count includes the heading row, which the view's header shows instead; for
  // example, 5 grid rows give 4 model rows.
  row_count_ = rules_.RowCount() - 1;
  listener_ = edits_.Listen([this](const EditNotice& n) { Follow(n); });
}

GridModel::~GridModel() { edits_.Unlisten(listener_); }

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : row_count_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rules_.ColumnCount(); }

CellLook GridModel::Look(const QModelIndex& index) const {
  return rules_.Cell(index.row() + 1, index.column());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return Q(Look(index).text);
    case kBackgroundRole:
      return static_cast<uint>(Look(index).background);
    case kYearBarRole:
      return Look(index).year_bar;
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return Q(rules_.Heading(section));
  return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Rows at or past SelectableRows are shown, but can be neither selected nor edited.
  if (index.row() >= rules_.SelectableRows()) return Qt::ItemIsEnabled;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (rules_.EditorKind(CellOf(index)) != CellEditorKind::None) f |= Qt::ItemIsEditable;
  return f;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const GridCell at = CellOf(index);
  // An integer value is a pick list's item index; any other value is read as a text editor's text.
  const GridCell to = value.typeId() == QMetaType::Int ? rules_.CommitChoice(at, value.toInt())
                                                       : rules_.CommitText(at, S(value.toString()));
  emit CursorRequested(to.row, to.col);
  return true;
}

void GridModel::FitRows() {
  const int rows = rules_.RowCount() - 1;
  if (rows > row_count_) {
    beginInsertRows({}, row_count_, rows - 1);
    row_count_ = rows;
    endInsertRows();
  } else if (rows < row_count_) {
    beginRemoveRows({}, rows, row_count_ - 1);
    row_count_ = rows;
    endRemoveRows();
  }
}

void GridModel::Follow(const EditNotice& n) {
  if (!n.scope.Overlaps(rules_.Shows())) return;
  FitRows();
  // The notice's last row is clamped to the rows now present, so a notice that lies wholly past a
  // shrunken end emits no range.
  const int last = std::min(n.last, row_count_ - 1);
  if (n.Changed() && n.first <= last) {
    emit dataChanged(index(n.first, 0), index(last, rules_.ColumnCount() - 1));
  }
  emit Changed();
}

void GridModel::Reload() {
  FitRows();
  if (row_count_ > 0) emit dataChanged(index(0, 0), index(row_count_ - 1, rules_.ColumnCount() - 1));
  emit Changed();
}

}  // namespace varnel::ui
