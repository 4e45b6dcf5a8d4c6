#include "ui/pages/grid_page.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/list_popup.h"
#include "ui/pages/grid_view.h"
#include "ui/qt_text.h"

namespace varnel::ui {

GridPage::GridPage(GridRules& rules, EditSession& edits, const GridPageDef& def, QWidget* parent)
    : QWidget(parent), rules_(rules), def_(def) {
  setObjectName(def.page_name);
  model_ = new GridModel(rules, edits, this);
  delegate_ = new CellDelegate(rules, this);

  top_ = new QWidget(this);
  top_row_ = new QHBoxLayout(top_);
  top_row_->setContentsMargins(8, 4, 8, 4);

  grid_ = MakeGridView(model_, delegate_, this);
  grid_->setObjectName(def.grid_name);
  grid_->setProperty("helpContext", def.help_context);
  if (def.row_selection) {
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  }
  // A double click, F2 or a typed character opens the cell's editor; Enter
  // opens it through the page's keys.
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid_->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(top_);
  layout->addWidget(grid_);

  // A commit sends the cursor on once its editor has gone.
  connect(model_, &GridModel::CursorRequested, this, [this](int row, int col) {
    QMetaObject::invokeMethod(this, [this, row, col] { MoveTo({row, col}); }, Qt::QueuedConnection);
  });
  connect(model_, &GridModel::Changed, this, &GridPage::Changed);
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, &GridPage::CurrentMoved);
  connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &GridPage::CurrentMoved);
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    const GridCell at = GridModel::CellOf(index);
    if (rules_.EditorKind(at) == CellEditorKind::None) CellDoubleClicked(at);
  });
}

void GridPage::AttachActions(const ActionRegistry& actions) {
  for (const ActionDef* def : PageCommands(def_.page)) {
    actions.Connect(def->id, this, [this, rule = def->rule] {
      // An editor still open is committed first, as a click elsewhere would.
      grid_->setFocus();
      RunCommand(rule);
    });
  }
  popup_ = new QMenu(this);
  popup_->setObjectName(def_.popup_name);
  popup_->setProperty("helpContext", def_.help_context);
  actions.Fill(popup_, *def_.popup);
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    if (!MenuOpens()) return;
    emit CurrentMoved();
    popup_->popup(grid_->viewport()->mapToGlobal(pos));
  });
}

void GridPage::UpdateActions(const ActionRegistry& actions) const {
  const int row = Current().row;
  for (const ActionDef* def : PageCommands(def_.page)) actions[def->id]->setEnabled(CommandEnabled(def->rule, row));
}

GridCell GridPage::Current() const { return CurrentCell(grid_); }

RowRange GridPage::Selection() const { return SelectedRows(grid_); }

void GridPage::MoveTo(GridCell cell) { MoveToCell(grid_, cell); }

void GridPage::Reload() { model_->Reload(); }

bool GridPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched != grid_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  // A key the open cell editor leaves comes up to the grid: it is the
  // editor's, and opening the editor again would only fail.
  if (grid_->indexWidget(grid_->currentIndex())) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // The commands' shortcuts.
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  const GridCell at = Current();
  if (CellKey(key, at)) return true;
  const bool opens = rules_.EditorKind(at) != CellEditorKind::None &&
                     (model_->flags(grid_->currentIndex()) & Qt::ItemIsEditable);
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (opens) grid_->edit(grid_->currentIndex());
      return true;
    case Qt::Key_Escape:
      return true;
    default:
      // A typed character opens a text cell's editor with it; a pick list
      // opens by Enter or a double click only.
      return !key->text().isEmpty() && key->text()[0].isPrint() &&
             rules_.EditorKind(at) != CellEditorKind::Text;
  }
}

QComboBox* AddNumberList(QWidget* top, QHBoxLayout* row, const char* name, int count) {
  row->addWidget(new QLabel(Q("No."), top));
  auto* list = new QComboBox(top);
  list->setObjectName(name);
  LimitListRows(list, 10);
  list->setMinimumWidth(60);
  for (int i = 1; i <= count; ++i) list->addItem(QString::number(i));
  list->setCurrentIndex(-1);
  row->addWidget(list);
  return list;
}

}  // namespace varnel::ui
