#include "ui/grids/cell_delegate.h"

#include <QPainter>
#include <algorithm>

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

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (covered_ && covered_(index.row() + 1, index.column())) return;
  const auto bg = static_cast<CellBg>(index.data(kBackgroundRole).toUInt());
  const bool data_cell = bg != CellBg::Workspace && (index.flags() & Qt::ItemIsSelectable);
  const bool selected = data_cell && (option.state & QStyle::State_Selected);
  const QRect rect = option.rect;
  painter->save();
  painter->fillRect(rect, selected ? option.palette.color(QPalette::Highlight) : BackgroundColour(bg, option.palette));
  if (index.data(kYearBarRole).toBool() && year_) PaintYearBar(painter, rect, index.data(kDayStatesRole).toByteArray());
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
void CellDelegate::PaintYearBar(QPainter* painter, const QRect& rect, const QByteArray& states) const {
  const int year = year_();
  const int x0 = rect.left() + 2;
  painter->setPen(QColor(0x00, 0x00, 0xFF));
  for (int m = 1; m <= 12; ++m) {
    const int x = x0 + MonthStartOffset(year, m);
    painter->drawLine(x, rect.top(), x, rect.bottom());
  }
  const QColor red(0xFF, 0x00, 0x00), green(0x00, 0x80, 0x00), black(0x00, 0x00, 0x00);
  const int days = std::min<int>(DaysInYearOf(year), static_cast<int>(states.size()));
  const int top = rect.top() + 5;
  const int height = rect.bottom() - 5 - top + 1;
  if (height <= 0) return;
  // Days of one state side by side are one block of one-pixel lines.
  for (int d = 0; d < days;) {
    const char state = states[d];
    int end = d + 1;
    while (end < days && states[end] == state) ++end;
    painter->fillRect(x0 + d, top, end - d, height, state == 2 ? red : state == 1 ? green : black);
    d = end;
  }
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  if (hooks_.mask) {
    const QString mask = hooks_.mask(index.row() + 1, index.column());
    if (!mask.isEmpty()) editor->setInputMask(mask);
  }
  if (limit_ && editor->inputMask().isEmpty()) editor->setMaxLength(limit_(index.row() + 1, index.column()));
  if (hooks_.report) {
    // Only a real change is reported while typing; the same text reported
    // again is the commit, which only the end of editing may give.
    connect(editor, &QLineEdit::textEdited, editor, [this, editor] {
      const QString text = EditorText(editor);
      if (text == editor->property("reported").toString()) return;
      editor->setProperty("reported", text);
      hooks_.report(text);
    });
  }
  return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (!line || !hooks_.open) return;
  // Only when the editor opens: the model's later updates do not reset it.
  if (line->property("opened").toBool()) return;
  line->setProperty("opened", true);
  line->setText(hooks_.open(index.row() + 1, index.column()));
  line->setProperty("reported", EditorText(line));
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const {
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (line && hooks_.report) hooks_.report(EditorText(line));
}

void CellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  if (hooks_.closed) hooks_.closed();
  QStyledItemDelegate::destroyEditor(editor, index);
}

QString LineEditMask(const char* edit_mask) {
  const QStringList fields = QString::fromUtf8(edit_mask).split(';');
  QString mask;
  bool escaped = false;
  for (const QChar c : fields[0]) {
    if (escaped) {
      mask += '\\';
      mask += c;
      escaped = false;
      continue;
    }
    switch (c.unicode()) {
      case '\\': escaped = true; break;
      case '!': break;
      case '0': mask += '9'; break;
      case '9': mask += '0'; break;
      case 'C': mask += 'X'; break;
      case 'c': mask += 'x'; break;
      case 'L': mask += 'A'; break;
      case 'l': mask += 'a'; break;
      case 'A': mask += 'N'; break;
      case 'a': mask += 'n'; break;
      case '>': case '<': mask += c; break;
      default:
        // A literal that the line editor would read as a mask character.
        if (QStringLiteral("XxNnDdHhBb#[]{}").contains(c)) mask += '\\';
        mask += c;
        break;
    }
  }
  const QString blank = fields.size() >= 3 && !fields[2].isEmpty() ? fields[2].left(1) : QStringLiteral(" ");
  return mask + ';' + blank;
}

QString CellDelegate::EditorText(const QLineEdit* editor) {
  if (editor->inputMask().isEmpty()) return editor->text();
  QString text = editor->displayText();
  const QString mask = editor->inputMask();
  const int semi = mask.lastIndexOf(';');
  const QChar blank = semi >= 0 && semi + 1 < mask.size() ? mask[semi + 1] : QChar(' ');
  text.replace(blank, QChar(' '));
  return text;
}

}  // namespace varnel::ui
