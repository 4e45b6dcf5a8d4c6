#pragma once
// What the three editing pages share around their grid: the one model and
// delegate over the page's rules (GridRules), the grid (the data set's grid
// face, its edit triggers, its pop-up menu), the keys the grid takes for
// itself, the cursor as a 1-based cell, the selected rows, and the page's
// commands, connected and enabled from their one definition each
// (ui/actions/action_defs.cpp). A page adds its top panel, its own keys and
// what a double click on a cell without an editor does.
//
// Keys on the grid while no editor is open: Enter opens the cell's editor
// (a text editor or a pick list) and otherwise goes to the page; Esc does
// nothing; a printable character opens a text cell's editor with it and does
// nothing elsewhere; other keys go to the page first (CellKey).

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QWidget>

#include "core/session/edit_session.h"
#include "core/session/grid_rules.h"
#include "core/session/page_rules.h"
#include "ui/actions/action_registry.h"
#include "ui/grids/cell_delegate.h"
#include "ui/grids/grid_model.h"

namespace varnel::ui {

struct GridPageDef {
  Page page;
  const char* page_name;   // the page's object name ("EditTableSheet")
  const char* grid_name;   // the grid's ("EditTableGrid")
  const char* popup_name;  // the pop-up menu's ("EditTblPopupMenu")
  int help_context;
  bool row_selection;      // a drag selects whole rows (one block)
  const MenuList* popup;   // the pop-up menu's commands
};

class GridPage : public QWidget {
  Q_OBJECT
 public:
  GridPage(GridRules& rules, EditSession& edits, const GridPageDef& def, QWidget* parent);

  // The page's commands and the grid's pop-up menu.
  void AttachActions(const ActionRegistry& actions);
  // Their enabling for the current row.
  void UpdateActions(const ActionRegistry& actions) const;

  QTableView* grid() const { return grid_; }
  GridModel* model() const { return model_; }
  CellDelegate* delegate() const { return delegate_; }
  QMenu* popup_menu() const { return popup_; }
  // The grid's current cell as the rules count it (row 0 when there is none).
  GridCell Current() const;
  // The rows of the selection, or the current row when none is selected.
  RowRange Selection() const;
  // Makes the cell current, held within the grid's rows and columns.
  void MoveTo(GridCell cell);
  // The grid read again (the list shown replaced, a file opened).
  void Reload();

 signals:
  // The current cell or the selection moved: the commands' enabling follows.
  void CurrentMoved();
  // The grid's rows changed: the title and the commands follow.
  void Changed();
  // A text for status panel 1 (a search's answer), and for status panel 2
  // (the parameter counter while a parameter is typed; empty clears it).
  void Status(const QString& text);
  void Counter(const QString& text);

 protected:
  // The page's command `rule` (its definition's rule).
  virtual bool CommandEnabled(int rule, int row) const = 0;
  virtual void RunCommand(int rule) = 0;
  // Whether the pop-up menu opens on the current cell.
  virtual bool MenuOpens() const = 0;
  // A key on the grid while no editor is open, before the grid's own rules;
  // true when the page took it.
  virtual bool CellKey(QKeyEvent* key, GridCell at) = 0;
  // A double click on a cell that opens no editor.
  virtual void CellDoubleClicked(GridCell at) = 0;

  bool eventFilter(QObject* watched, QEvent* event) override;

  // The top panel over the grid, with its row of controls.
  QWidget* top() const { return top_; }
  QHBoxLayout* top_row() const { return top_row_; }

 private:
  GridRules& rules_;
  GridModel* model_;
  CellDelegate* delegate_;
  QTableView* grid_;
  QWidget* top_;
  QHBoxLayout* top_row_;
  QMenu* popup_ = nullptr;
  const GridPageDef def_;
};

// The "No." caption and the list of numbers 1..count (none chosen), added to
// a page's top row.
QComboBox* AddNumberList(QWidget* top, QHBoxLayout* row, const char* name, int count);

}  // namespace varnel::ui
