#include "ui/pages/table_page.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "core/session/grid_cells.h"
#include "core/session/page_rules.h"
#include "ui/actions/action_registry.h"
#include "ui/fonts.h"
#include "ui/grids/cell_delegate.h"
#include "ui/inplace_panels.h"
#include "ui/pages/grid_keys.h"
#include "ui/pages/grid_view.h"
#include "ui/qt_text.h"

namespace varnel::ui {

namespace {

constexpr std::pair<Act, TableCommand> kCommands[] = {
    {Act::CopyTblStep, TableCommand::Copy},         {Act::PasteTblStep, TableCommand::Paste},
    {Act::DelTblStep, TableCommand::Delete},        {Act::DelAllTblStep, TableCommand::DeleteAll},
    {Act::ClrAllTbl, TableCommand::ClearAll},       {Act::SortTbl, TableCommand::Sort},
    {Act::ShiftTblTime, TableCommand::Shift},       {Act::CopyFromTable, TableCommand::CopyFrom},
};

}  // namespace

TablePage::TablePage(TableEditor& editor, InplacePanels& panels, QWidget* parent)
    : QWidget(parent), editor_(editor), panels_(panels) {
  setObjectName("EditTableSheet");
  model_ = new GridModel(
      kTableColumns, &TableHeading, [this] { return TableRowCount(editor_.data(), editor_.table()); },
      [this](int row, int col) { return TableCell(editor_.data(), editor_.table(), row, col); }, kStepCount, this);
  // Times and comments are typed into the used steps and the empty row after them.
  model_->SetEditable([this](int row, int col) {
    return TblCellEditable(editor_.table(), row, col) && row <= editor_.Count() + 1;
  });
  auto* delegate = new CellDelegate(this);
  delegate->SetCovered([this](int row, int col) { return panels_.row() == row && panels_.col() == col; });
  delegate->SetEditHooks(PageEditHooks(
      editor_, this, [this] { return Current(); }, [this](GridCell to) { Apply({to}); },
      [](int, int col) { return col == kTblColTime ? Q(kTblTimeMask) : QString(); }));

  auto* top = new QWidget(this);
  top->setObjectName("TableTopPanel");
  top->setFixedHeight(36);
  auto* top_layout = new QHBoxLayout(top);
  top_layout->setContentsMargins(8, 4, 8, 4);
  number_list_ = AddNumberList(top, "VnrPnComboBox", kTableCount);
  top_layout->addSpacing(24);
  find_edit_ = new QLineEdit(top);
  find_edit_->setObjectName("FindTblEdit");
  find_edit_->setInputMask(Q(kFindDateMask));
  find_edit_->setMaxLength(10);
  find_edit_->setText(Q(kFindDateBlank));
  find_edit_->setFont(GridFont(15));
  find_edit_->setFixedWidth(110);
  find_edit_->installEventFilter(this);
  top_layout->addWidget(find_edit_);
  find_button_ = new QPushButton(Q("検索"), top);
  find_button_->setObjectName("FindTblBtn");
  top_layout->addWidget(find_button_);
  top_layout->addStretch(1);

  grid_ = MakeEditGrid(model_, delegate, this, "EditTableGrid", kHelpEditPopup, true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(top);
  layout->addWidget(grid_);

  connect(number_list_, &QComboBox::currentIndexChanged, this, [this](int index) {
    panels_.HideAll();
    const int row = editor_.Choose(index);
    model_->Reload();
    MoveTo({row, kTblColNumber});
    emit Refreshed();
  });
  connect(find_button_, &QPushButton::clicked, this, &TablePage::Find);
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (!TblCellEditable(editor_.table(), index.row() + 1, index.column())) {
      Apply(editor_.DoubleClick({index.row() + 1, index.column()}));
    }
  });
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit CurrentMoved(); });
  connect(&panels_, &InplacePanels::Chosen, this, [this](InplacePanel p, const QString& text) {
    if (!isVisible()) return;
    if (p == InplacePanel::Type) {
      Apply({editor_.KindChosen(Current(), panels_.list(InplacePanel::Type)->findText(text))});
    } else if (p == InplacePanel::Pattern) {
      Apply({editor_.PatternChosen(Current(), S(text))});
    }
  });
}

void TablePage::AttachActions(const ActionRegistry& actions) {
  actions_ = &actions;
  for (const auto& [act, command] : kCommands) {
    actions.Connect(act, this, [this, c = command] { RunCommand(c); });
  }
  popup_ = AttachPopupMenu(
      grid_, this, "EditTblPopupMenu", kHelpEditPopup, actions, TablePopupMenu(),
      [this] { return TableMenuOpens(editor_.table(), Current().row); }, [this] { emit CurrentMoved(); });
}

void TablePage::UpdateActions(const ActionRegistry& actions) const {
  const int row = Current().row;
  for (const auto& [act, command] : kCommands) actions[act]->setEnabled(editor_.Enabled(command, row));
}

GridCell TablePage::Current() const { return CurrentCell(grid_); }

RowRange TablePage::Selection() const { return SelectedRows(grid_); }

void TablePage::Refresh(bool normalise, bool page_shown) {
  const GridCell at = Current();
  const int row = editor_.Refresh(normalise, page_shown, at.row >= 1 ? at.row : 1);
  model_->Reload();
  MoveTo({row, at.col});
  emit Refreshed();
}

void TablePage::MoveTo(GridCell cell) { MoveToCell(grid_, cell); }

void TablePage::Apply(const TableOutcome& outcome) {
  if (outcome.hide_panels) panels_.HideAll();
  model_->Reload();
  MoveTo(outcome.cursor);
  emit Refreshed();
  if (outcome.open_kind_list) {
    QComboBox* list = panels_.list(InplacePanel::Type);
    const int kind = StepKindIndex(editor_.data().Tables[editor_.table()].Steps[outcome.cursor.row - 1].Kind);
    list->clear();
    for (int i = 0; i < kStepKindChoices; ++i) list->addItem(Q(StepKindItem(i)));
    // A kind outside the list leaves the selection as it was.
    if (kind >= 0) list->setCurrentIndex(kind);
    panels_.Show(InplacePanel::Type, grid_);
  } else if (outcome.open_pattern_list) {
    const PatternChoices choices = TblPatternChoices(editor_.data(), editor_.table(), outcome.cursor.row);
    QComboBox* list = panels_.list(InplacePanel::Pattern);
    list->clear();
    for (const auto& item : choices.items) list->addItem(Q(item));
    list->setCurrentIndex(choices.selected);
    panels_.Show(InplacePanel::Pattern, grid_);
  }
}

void TablePage::RunCommand(TableCommand c) {
  panels_.HideAll();
  // Clearing every table may be run with no table chosen.
  Apply({editor_.Run(c, Current(), Selection())});
}

void TablePage::Find() {
  panels_.HideAll();
  const FindResult r = editor_.Find(S(find_edit_->text()));
  if (!r.searched) return;
  {
    const QSignalBlocker block(number_list_);
    number_list_->setCurrentIndex(r.table);
  }
  model_->Reload();
  MoveTo({r.row, kTblColNumber});
  emit Refreshed();
  emit Status(Q(r.status));
}

// Enter, Esc and Delete are the page's, and Ctrl+C and Ctrl+V copy and paste
// steps (the grid has them only while no cell editor is open); a typed
// character opens the editor on a time or comment cell and does nothing
// elsewhere. Enter in the search field searches and goes no further.
bool TablePage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (watched == find_edit_) {
    if (enter) Find();
    return enter;
  }
  if (watched != grid_) return QWidget::eventFilter(watched, event);
  const GridCell at = Current();
  if (key->modifiers() == Qt::ControlModifier && (key->key() == Qt::Key_C || key->key() == Qt::Key_V)) {
    const TableCommand c = key->key() == Qt::Key_C ? TableCommand::Copy : TableCommand::Paste;
    if (editor_.Enabled(c, at.row)) RunCommand(c);
    return true;
  }
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  const bool editable = TblCellEditable(editor_.table(), at.row, at.col);
  return HandleGridKey(key, grid_, editable, [&](GridKey k) {
    Apply(editor_.Key(at, static_cast<TableKey>(k), Selection()));
  });
}

}  // namespace varnel::ui
