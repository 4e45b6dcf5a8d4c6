#include "ui/pages/schedule_page.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <cstdio>

#include "core/data/names.h"
#include "core/session/grid_cells.h"
#include "core/session/page_rules.h"
#include "ui/actions/action_registry.h"
#include "ui/fonts.h"
#include "ui/grids/cell_delegate.h"
#include "ui/grids/sched_header.h"
#include "ui/inplace_panels.h"
#include "ui/pages/grid_view.h"
#include "ui/qt_text.h"
#include "ui/list_popup.h"

namespace varnel::ui {

namespace {

constexpr std::pair<Act, SchedCommand> kCommands[] = {
    {Act::InsSchItem, SchedCommand::Insert}, {Act::DelSchItem, SchedCommand::Delete},
    {Act::DelAllSchItem, SchedCommand::DeleteAll}, {Act::UpSchItem, SchedCommand::Up},
    {Act::DownSchItem, SchedCommand::Down}, {Act::SortSchItem, SchedCommand::Sort},
};

}  // namespace

SchedulePage::SchedulePage(ScheduleEditor& editor, WindowState& state, InplacePanels& panels, QWidget* parent)
    : QWidget(parent), editor_(editor), state_(state), panels_(panels) {
  setObjectName("ScheduleSheet");
  auto year = [this] { return static_cast<int>(state_.CurYear); };
  model_ = new GridModel(
      kSchedColumns, &SchedHeading, [this] { return editor_.RowCount(); },
      [this](int row, int col) { return SchedCell(editor_.data(), row, col); }, kSchItemCount, this);
  // Dates are typed into the used entries and the empty row after them.
  model_->SetEditable([this](int row, int col) {
    return SchCellEditable(col) && SchRowSelectable(row) && row <= editor_.Count() + 1;
  });
  auto* delegate = new CellDelegate(this);
  delegate->SetYear(year);
  delegate->SetCovered([this](int row, int col) { return panels_.row() == row && panels_.col() == col; });
  delegate->SetEditHooks(PageEditHooks(
      editor_, this, [this] { return Current(); }, [this](GridCell to) { Apply({to}); },
      [](int, int) { return Q(kSchDateMask); }));

  top_panel_ = new QWidget(this);
  top_panel_->setObjectName("SchedTopPanel");
  top_panel_->setFixedHeight(28);
  time_label_ = new QLabel(top_panel_);
  time_label_->setObjectName("TimeLabel");
  time_label_->setGeometry(2, 3, 247, 21);
  time_label_->setAlignment(Qt::AlignCenter);
  time_label_->setFont(GridFont(19, true));
  time_label_->setAutoFillBackground(true);
  time_label_->setStyleSheet("QLabel { background-color: #C0DCC0; color: black; }");
  year_list_ = new QComboBox(top_panel_);
  year_list_->setObjectName("YearComboBox");
  LimitListRows(year_list_, 12);
  year_caption_ = new QLabel(Q("年"), top_panel_);

  grid_ = MakeEditGrid(model_, delegate, this, "SchedGrid", kHelpSchedPopup, false);
  auto* header = new SchedHeader(year, grid_);
  grid_->setHorizontalHeader(header);
  SetUpGridHeader(header);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(top_panel_);
  layout->addWidget(grid_);

  FillYears();
  connect(year_list_, &QComboBox::currentIndexChanged, this, [this](int) {
    bool ok = false;
    const int y = year_list_->currentText().toInt(&ok);
    if (ok) state_.CurYear = static_cast<uint16_t>(y);
    Refresh();
  });
  connect(header, &QHeaderView::sectionResized, this, [this] { PlaceYearList(); });
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (!SchCellEditable(index.column())) Apply(editor_.DoubleClick({index.row() + 1, index.column()}));
  });
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit CurrentMoved(); });
  connect(&panels_, &InplacePanels::Chosen, this, [this](InplacePanel p, const QString& text) {
    if (p == InplacePanel::Table && isVisible()) TableChosen(text);
  });
}

void SchedulePage::AttachActions(const ActionRegistry& actions) {
  for (const auto& [act, command] : kCommands) {
    actions.Connect(act, this, [this, c = command] { RunCommand(c); });
  }
  popup_ = AttachPopupMenu(
      grid_, this, "EditSchPopupMenu", kHelpSchedPopup, actions, SchedPopupMenu(), [] { return true; },
      [this] { emit CurrentMoved(); });
}

void SchedulePage::UpdateActions(const ActionRegistry& actions) const {
  const int row = Current().row;
  for (const auto& [act, command] : kCommands) actions[act]->setEnabled(editor_.Enabled(command, row));
}

GridCell SchedulePage::Current() const { return CurrentCell(grid_); }

void SchedulePage::FillYears() {
  const QSignalBlocker block(year_list_);
  year_list_->clear();
  for (int y = state_.CurYear - 2; y <= state_.CurYear + 9; ++y) year_list_->addItem(QString::number(y));
  year_list_->setCurrentIndex(2);
}

void SchedulePage::Refresh() {
  editor_.ResolveYear(state_.CurYear);
  model_->Reload();
  grid_->horizontalHeader()->viewport()->update();
  emit Refreshed();
}

void SchedulePage::MoveTo(GridCell cell) { MoveToCell(grid_, cell); }

void SchedulePage::Apply(const SchedOutcome& outcome) {
  if (outcome.hide_panels) panels_.HideAll();
  Refresh();
  MoveTo(outcome.cursor);
  if (outcome.open_table_list) {
    const TableChoices choices = SchTableChoices(editor_.data(), outcome.cursor.row);
    QComboBox* list = panels_.list(InplacePanel::Table);
    list->clear();
    for (const auto& item : choices.items) list->addItem(Q(item));
    list->setCurrentIndex(choices.selected);
    panels_.Show(InplacePanel::Table, grid_);
  }
}

void SchedulePage::RunCommand(SchedCommand c) {
  panels_.HideAll();
  Apply({editor_.Run(c, Current())});
}

void SchedulePage::TableChosen(const QString& text) {
  editor_.TableChosen(panels_.row() >= 1 ? panels_.row() : Current().row, S(text));
  Refresh();
}

// Enter, Space, Delete and Esc are the page's; a typed character opens the
// date editor on a date cell and does nothing elsewhere.
bool SchedulePage::eventFilter(QObject* watched, QEvent* event) {
  if (watched != grid_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  // Keys the cell editor leaves (its Enter among them) are not the grid's.
  if (editor_.cell_edit().open) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const GridCell at = Current();
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (SchCellEditable(at.col)) {
        if (model_->flags(grid_->currentIndex()) & Qt::ItemIsEditable) grid_->edit(grid_->currentIndex());
      } else {
        Apply(editor_.Key(at, SchedKey::Enter));
      }
      return true;
    case Qt::Key_Escape:
      Apply(editor_.Key(at, SchedKey::Escape));
      return true;
    case Qt::Key_Space:
      Apply(editor_.Key(at, SchedKey::Space));
      return true;
    case Qt::Key_Delete:
      Apply(editor_.Key(at, SchedKey::Delete));
      return true;
    default:
      break;
  }
  if (!key->text().isEmpty() && key->text()[0].isPrint() && !SchCellEditable(at.col)) return true;
  return false;
}

void SchedulePage::ShowClock(DateValue now) {
  const DateParts d = DecodeDate(now);
  const TimeParts t = DecodeTime(now);
  char text[64];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d(%s) %02d:%02d:%02d", d.Year % 100, d.Month, d.Day,
                WeekdayChars[DayOfWeek(now)], t.Hour, t.Minute, t.Second);
  time_label_->setText(Q(text));
}

void SchedulePage::PlaceYearList() {
  const int x = grid_->horizontalHeader()->sectionViewportPosition(kSchColYearBar) + grid_->frameWidth();
  year_list_->setGeometry(x, 3, 80, 22);
  year_caption_->setGeometry(x + 80 + 4, 3, 30, 22);
}

}  // namespace varnel::ui
