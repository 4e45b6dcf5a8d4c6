#include "ui/grids/cell_delegate.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "core/session/grid_cells.h"
#include "ui/grids/grid_model.h"
#include "ui/list_popup.h"
#include "ui/qt_text.h"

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

// Set on an editor once it is committed or closed, so that the focus it
// loses as it goes does not commit it again.
constexpr const char* kDoneProperty = "varnelEditDone";

}  // namespace

PickListEditor::PickListEditor(QWidget* parent) : QComboBox(parent) {
  LimitListRows(this, 10);
  // The item clicked or taken with Enter; it follows the list's closing.
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (done_) return;
    done_ = true;
    chosen_ = index;
    emit Chosen();
  });
}

void PickListEditor::showEvent(QShowEvent* event) {
  QComboBox::showEvent(event);
  if (dropped_) return;
  dropped_ = true;
  // Once the view has placed and focused the editor.
  QMetaObject::invokeMethod(this, &QComboBox::showPopup, Qt::QueuedConnection);
}

void PickListEditor::hidePopup() {
  QComboBox::hidePopup();
  // A choice is reported just after the list closes; without one the list
  // was left (Esc, a click elsewhere).
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (done_) return;
        done_ = true;
        emit Left();
      },
      Qt::QueuedConnection);
}

CellDelegate::CellDelegate(GridRules& rules, QObject* parent) : QStyledItemDelegate(parent), rules_(rules) {}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const CellLook look = static_cast<const GridModel*>(index.model())->Look(index);
  const bool data_cell = look.background != CellBg::Workspace && (index.flags() & Qt::ItemIsSelectable);
  const bool selected = data_cell && (option.state & QStyle::State_Selected);
  const QRect rect = option.rect;
  painter->save();
  painter->fillRect(rect, selected ? option.palette.color(QPalette::Highlight)
                                   : BackgroundColour(look.background, option.palette));
  if (look.year_bar && year_) PaintYearBar(painter, rect, look.day_states, look.runs_nothing);
  if (!look.text.empty()) {
    QColor ink = Qt::black;
    if (selected) ink = option.palette.color(QPalette::HighlightedText);
    if (look.background == CellBg::Workspace) ink = option.palette.color(QPalette::Disabled, QPalette::Text);
    painter->setPen(ink);
    painter->setFont(option.font);
    painter->drawText(rect.adjusted(4, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Q(look.text));
  }
  painter->restore();
}

// One pixel per day: blue month lines from top to bottom, then each day's
// state over them, 5 pixels short of both edges, so the month lines show only
// at the top and bottom.
// An entry that names no table runs nothing: its applying days are drawn as
// days inside its range that no mark matches.
void CellDelegate::PaintYearBar(QPainter* painter, const QRect& rect, std::span<const int32_t> states,
                                bool runs_nothing) const {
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
    const auto shown = [&](int day) {
      const int32_t state = states[static_cast<size_t>(day)];
      return runs_nothing && state == 2 ? 1 : state;
    };
    const int32_t state = shown(d);
    int end = d + 1;
    while (end < days && shown(end) == state) ++end;
    painter->fillRect(x0 + d, top, end - d, height, state == 2 ? red : state == 1 ? green : black);
    d = end;
  }
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  const CellEditor wanted = rules_.OpenEditor(GridModel::CellOf(index));
  auto* self = const_cast<CellDelegate*>(this);
  if (wanted.kind == CellEditorKind::PickList) {
    auto* list = new PickListEditor(parent);
    list->setObjectName(Q(wanted.name));
    for (const std::string& item : wanted.choices.items) list->addItem(Q(item));
    // A selection outside the list leaves none.
    list->setCurrentIndex(wanted.choices.selected);
    connect(list, &PickListEditor::Chosen, self, [self, list] { self->CommitAndClose(list); });
    connect(list, &PickListEditor::Left, self, [self, list] { self->CloseUnchanged(list); });
    return list;
  }
  if (wanted.kind == CellEditorKind::Text) {
    auto* line = new QLineEdit(parent);
    line->setFrame(false);
    if (!wanted.mask.empty()) {
      line->setInputMask(LineEditMask(wanted.mask.c_str()));
    } else if (wanted.max_length > 0) {
      line->setMaxLength(wanted.max_length);
    }
    line->setText(Q(wanted.text));
    const auto changed = [self, line] { emit self->EditorTextChanged(line); };
    connect(line, &QLineEdit::textChanged, self, changed);
    connect(line, &QLineEdit::cursorPositionChanged, self, changed);
    connect(line, &QLineEdit::selectionChanged, self, changed);
    QMetaObject::invokeMethod(line, changed, Qt::QueuedConnection);
    return line;
  }
  rules_.EditorClosed();
  return nullptr;
}

// The editor got its text or items as it was made; the model's later
// updates do not reset what the operator is typing.
void CellDelegate::setEditorData(QWidget*, const QModelIndex&) const {}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* list = qobject_cast<PickListEditor*>(editor)) {
    if (list->chosen() >= 0) model->setData(index, list->chosen());
  } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    model->setData(index, EditorText(line));
  }
}

void CellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  rules_.EditorClosed();
  emit const_cast<CellDelegate*>(this)->EditorClosed();
  QStyledItemDelegate::destroyEditor(editor, index);
}

void CellDelegate::CommitAndClose(QWidget* editor) {
  if (editor->property(kDoneProperty).toBool()) return;
  editor->setProperty(kDoneProperty, true);
  emit commitData(editor);
  emit closeEditor(editor, NoHint);
}

void CellDelegate::CloseUnchanged(QWidget* editor) {
  if (editor->property(kDoneProperty).toBool()) return;
  editor->setProperty(kDoneProperty, true);
  emit closeEditor(editor, RevertModelCache);
}

bool CellDelegate::eventFilter(QObject* watched, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(watched);
  if (!editor) return QStyledItemDelegate::eventFilter(watched, event);
  const bool pick_list = qobject_cast<PickListEditor*>(editor) != nullptr;
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Esc belongs to the editor, not to a command of the window.
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
      }
      return false;
    case QEvent::KeyPress:
      switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Escape:
          CloseUnchanged(editor);
          return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
          // A pick list's choice is made in its list; the closed box takes none.
          if (pick_list) {
            CloseUnchanged(editor);
          } else {
            CommitAndClose(editor);
          }
          return true;
        default:
          return false;
      }
    case QEvent::FocusOut: {
      // The window losing the activation, or a pop-up of the editor's own
      // (its list, its context menu), leaves it open.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
      for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w == editor) return false;
      }
      if (pick_list) {
        CloseUnchanged(editor);
      } else {
        CommitAndClose(editor);
      }
      return false;
    }
    default:
      return QStyledItemDelegate::eventFilter(watched, event);
  }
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
