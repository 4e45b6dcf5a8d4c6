#include "ui/pages/pattern_page.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/grid_cells.h"
#include "core/session/page_rules.h"
#include "ui/actions/action_registry.h"
#include "ui/grids/cell_delegate.h"
#include "ui/inplace_panels.h"
#include "ui/pages/grid_keys.h"
#include "ui/pages/grid_view.h"
#include "ui/qt_text.h"

namespace varnel::ui {

namespace {

// The commands this page runs itself; the test run is the link's.
constexpr std::pair<Act, PatternCommand> kCommands[] = {
    {Act::CopyPtnRec, PatternCommand::Copy},       {Act::PastePtnRec, PatternCommand::Paste},
    {Act::DelPtnRec, PatternCommand::Delete},      {Act::DelAllPtnRec, PatternCommand::DeleteAll},
    {Act::ClrAllPtn, PatternCommand::ClearAll},    {Act::SortPtn, PatternCommand::Sort},
    {Act::ShiftPtnTime, PatternCommand::Shift},    {Act::CopyFromPtn, PatternCommand::CopyFrom},
    {Act::InpPtnPrm, PatternCommand::ParamInput},
};

}  // namespace

PatternPage::PatternPage(PatternEditor& editor, InplacePanels& panels, AssistantFn assistant, QWidget* parent)
    : QWidget(parent), editor_(editor), panels_(panels), assistant_(std::move(assistant)) {
  setObjectName("EditPatternSheet");
  model_ = new GridModel(
      kPatternColumns, &PatternHeading, [this] { return PatternRowCount(editor_.data(), editor_.pattern()); },
      [this](int row, int col) { return PatternCell(editor_.data(), editor_.pattern(), row, col); }, kRecordCount,
      this);
  // Times, parameters and comments are typed into the used records and the empty row after them.
  model_->SetEditable([this](int row, int col) {
    return PtnCellEditable(editor_.pattern(), row, col) && row <= editor_.Count() + 1;
  });
  auto* delegate = new CellDelegate(this);
  delegate->SetCovered([this](int row, int col) { return panels_.row() == row && panels_.col() == col; });
  delegate->SetEditHooks(PageEditHooks(
      editor_, this, [this] { return Current(); }, [this](GridCell to) { Apply({to}); },
      [this](int row, int col) {
        if (col == kPtnColTime) return LineEditMask(kPtnTimeMask);
        if (col == kPtnColParam && editor_.EditorLimit({row, col}) == kContactParamLength) {
          return LineEditMask(kContactParamMask);
        }
        return QString();
      },
      [this] { emit ParamEditEnded(); }));
  delegate->SetEditLimit([this](int row, int col) { return editor_.EditorLimit({row, col}); });

  top_ = new QWidget(this);
  top_->setObjectName("PatternTopPanel");
  top_->setFixedHeight(36);
  auto* top_layout = new QHBoxLayout(top_);
  top_layout->setContentsMargins(8, 4, 8, 4);
  number_list_ = AddNumberList(top_, "PtnNoComboBox", kPatternCount);
  top_layout->addStretch(1);

  grid_ = MakeEditGrid(model_, delegate, this, "EditPatternGrid", kHelpEditPopup, true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(top_);
  layout->addWidget(grid_);

  connect(number_list_, &QComboBox::currentIndexChanged, this, [this](int index) {
    panels_.HideAll();
    const int row = editor_.Choose(index);
    model_->Reload();
    MoveTo({row, kPtnColNumber});
    emit Refreshed();
  });
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (!PtnCellEditable(editor_.pattern(), index.row() + 1, index.column())) {
      Apply(editor_.DoubleClick({index.row() + 1, index.column()}));
    }
  });
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit CurrentMoved(); });
  connect(&panels_, &InplacePanels::Chosen, this, [this](InplacePanel p, const QString& text) {
    if (p != InplacePanel::Dist || !isVisible()) return;
    const int row = panels_.row() >= 1 ? panels_.row() : Current().row;
    Apply({editor_.TargetChosen({row, kPtnColTarget}, S(text))});
  });
}

void PatternPage::AttachActions(const ActionRegistry& actions) {
  for (const auto& [act, command] : kCommands) {
    actions.Connect(act, this, [this, c = command] { RunCommand(c); });
  }
  popup_ = AttachPopupMenu(
      grid_, this, "EditPtnPopupMenu", kHelpEditPopup, actions, PatternPopupMenu(),
      [this] { return PatternMenuOpens(editor_.pattern(), Current().row); }, [this] { emit CurrentMoved(); });
}

void PatternPage::UpdateActions(const ActionRegistry& actions) const {
  const int row = Current().row;
  for (const auto& [act, command] : kCommands) actions[act]->setEnabled(editor_.Enabled(command, row));
}

void PatternPage::AddTool(QAction* action) {
  auto* button = new QToolButton(top_);
  button->setDefaultAction(action);
  top_->layout()->addWidget(button);
}

GridCell PatternPage::Current() const { return CurrentCell(grid_); }

QLineEdit* PatternPage::CellEditor() const {
  return qobject_cast<QLineEdit*>(grid_->indexWidget(grid_->currentIndex()));
}

RowRange PatternPage::Selection() const { return SelectedRows(grid_); }

void PatternPage::Refresh(bool normalise, bool page_shown) {
  const GridCell at = Current();
  const int row = editor_.Refresh(normalise, page_shown, at.row >= 1 ? at.row : 1);
  model_->Reload();
  MoveTo({row, at.col});
  emit Refreshed();
}

std::optional<std::string> PatternPage::ParamCounter() const {
  if (editor_.param_editing() == ParamEditing::None) return std::nullopt;
  const QLineEdit* line = CellEditor();
  if (!line || !line->isVisible()) return std::nullopt;
  const QString text = CellDelegate::EditorText(line);
  const bool all_selected = line->hasSelectedText() && line->selectedText().size() == line->displayText().size();
  return ParamCounterText(editor_.param_editing(), S(text), line->cursorPosition(), all_selected);
}

void PatternPage::MoveTo(GridCell cell) { MoveToCell(grid_, cell); }

void PatternPage::Apply(const PatternOutcome& outcome) {
  if (outcome.hide_panels) panels_.HideAll();
  model_->Reload();
  MoveTo(outcome.cursor);
  emit Refreshed();
  if (outcome.open_target_list) {
    const TargetChoices choices = PtnTargetChoices(editor_.data(), editor_.pattern(), outcome.cursor.row);
    QComboBox* list = panels_.list(InplacePanel::Dist);
    list->clear();
    for (const auto& item : choices.items) list->addItem(Q(item));
    list->setCurrentIndex(choices.selected);
    panels_.Show(InplacePanel::Dist, grid_);
  }
}

void PatternPage::RunCommand(PatternCommand c) {
  panels_.HideAll();
  if (c == PatternCommand::ParamInput) {
    ParamInput();
    return;
  }
  Apply({editor_.Run(c, Current(), Selection())});
}

void PatternPage::ParamInput() {
  const GridCell at = Current();
  const auto text = editor_.AssistantText(at.row);
  if (!text || !assistant_) return;
  editor_.AssistantClosed(at.row, assistant_(*text));
  Apply({at});
}

// Enter, Esc and Delete are the page's while no cell editor is open; a typed
// character opens the editor on a time, parameter or comment cell and does
// nothing elsewhere.
bool PatternPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched != grid_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  // Keys the cell editor leaves (its Enter among them) are not the grid's.
  if (editor_.cell_edit().open) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  const GridCell at = Current();
  const bool editable = PtnCellEditable(editor_.pattern(), at.row, at.col);
  return HandleGridKey(key, grid_, editable, [&](GridKey k) {
    Apply(editor_.Key(at, static_cast<PatternKey>(k), Selection()));
  });
}

}  // namespace varnel::ui
