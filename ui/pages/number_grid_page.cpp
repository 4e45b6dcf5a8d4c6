/*
 * Shows one numbered time table or pattern in a grid, chosen from a number list above it. The
 * model reads rows and cells through lambdas that consult the window state's current table or
 * pattern index on each call, so changing that index and reloading is enough to switch what is
 * shown. Choosing a number writes it into that index through current(). Refresh then normalises
 * the chosen entry as a tidy change, reloads, and puts the cursor on the row the normaliser gives
 * back.
 */
#include "ui/pages/number_grid_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/session/grid_cells.h"
#include "core/session/normalise.h"
#include "ui/grids/cell_delegate.h"
#include "ui/pages/grid_view.h"
#include "ui/qt_text.h"

namespace varnel::ui {

NumberGridPage::NumberGridPage(Kind kind, EditSession& edits, WindowState& state, QWidget* parent)
    : QWidget(parent), kind_(kind), edits_(edits), data_(edits.data()), state_(state) {
  const bool tables = kind == kTables;
  setObjectName(tables ? "EditTableSheet" : "EditPatternSheet");
  if (tables) {
    // The callbacks capture this and read data_ and state_ at call time, so the model shows
    // whichever index is current when it reloads.
    model_ = new GridModel(
        kTableColumns, &TableHeading, [this] { return TableRowCount(data_, state_.CurTableIndex); },
        [this](int row, int col) { return TableCell(data_, state_.CurTableIndex, row, col); }, kStepCount, this);
  } else {
    model_ = new GridModel(
        kPatternColumns, &PatternHeading, [this] { return PatternRowCount(data_, state_.CurPatternIndex); },
        [this](int row, int col) { return PatternCell(data_, state_.CurPatternIndex, row, col); }, kRecordCount,
        this);
  }
  auto* top = top_ = new QWidget(this);
  top->setObjectName(tables ? "TableTopPanel" : "PatternTopPanel");
  top->setFixedHeight(36);
  auto* top_layout = new QHBoxLayout(top);
  top_layout->setContentsMargins(8, 4, 8, 4);
  top_layout->addWidget(new QLabel(Q("No."), top));
  number_list_ = new QComboBox(top);
  number_list_->setObjectName(tables ? "VnrPnComboBox" : "PtnNoComboBox");
  number_list_->setMaxVisibleItems(10);
  number_list_->setMinimumWidth(60);
  const int count = tables ? kTableCount : kPatternCount;
  // The items read 1..count while the combo index is 0-based; it is the index, not the text, that
  // becomes the current table or pattern.
  for (int i = 1; i <= count; ++i) number_list_->addItem(QString::number(i));
  // Nothing is chosen at first, so the first pick of any number, including the first item, fires
  // currentIndexChanged.
  number_list_->setCurrentIndex(-1);
  top_layout->addWidget(number_list_);
  top_layout->addStretch(1);

  grid_ = MakeGridView(model_, new CellDelegate(this), this);
  grid_->setObjectName(tables ? "EditTableGrid" : "EditPatternGrid");
  grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  // Whole contiguous rows are selected, overriding the single selection that MakeGridView set.
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(top);
  layout->addWidget(grid_);

  connect(number_list_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // current() yields a reference into the window state, so this assignment switches what the
    // model's callbacks read.
    current() = index;
    Refresh(true);
    // After the reload the cursor always goes to the first row and column.
    grid_->setCurrentIndex(model_->index(0, 0));
  });
}

void NumberGridPage::AddTool(QAction* action) {
  auto* button = new QToolButton(top_);
  button->setDefaultAction(action);
  top_->layout()->addWidget(button);
}

int& NumberGridPage::current() const {
  // Returns a reference into the shared window state, so both reads and writes go to the index the
  // model's lambdas use.
  return kind_ == kTables ? state_.CurTableIndex : state_.CurPatternIndex;
}

void NumberGridPage::Refresh(bool normalise) {
  const int n = current();
  // The cursor row is made 1-based and defaults to 1 when there is no current cell.
  const int row = grid_->currentIndex().isValid() ? grid_->currentIndex().row() + 1 : 1;
  int new_row = row;
  // Skipped while no number has been chosen yet, when the index is still -1.
  if (normalise && n >= 0) {
    // Putting the table or pattern in order is the program's own doing: not an edit.
    const EditScope scope = kind_ == kTables ? EditScope::Table(n) : EditScope::Pattern(n);
    edits_.Change(scope, [&](DeviceData& d) {
      // The normaliser takes the cursor row and gives the row to put the cursor on after the entry
      // is reordered.
      new_row = kind_ == kTables ? NormaliseTable(d, n, row) : NormalisePattern(d, n, row);
      return true;
    }, ChangeKind::Tidy);
  }
  model_->Reload();
  // The cursor is set only when new_row lies in 1..rowCount; otherwise the view keeps whatever
  // cursor the reload left. The column is kept, or becomes 0 when there was no current cell
  // (column -1).
  if (new_row >= 1 && new_row < model_->rowCount() + 1) {
    grid_->setCurrentIndex(model_->index(new_row - 1, std::max(0, grid_->currentIndex().column())));
  }
  emit Refreshed();
}

}  // namespace varnel::ui
