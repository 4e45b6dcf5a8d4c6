#pragma once
// The time table page "時間表編集": the table number list, the search for the
// table of a date and the grid of the chosen table. It turns the grid's
// events into the TableEditor's rules (core/session/table_editor.h) and reads
// the grid again after each one.

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include "core/session/table_editor.h"
#include "ui/grids/grid_model.h"

namespace varnel::ui {

class ActionRegistry;
class InplacePanels;

class TablePage : public QWidget {
  Q_OBJECT
 public:
  TablePage(TableEditor& editor, InplacePanels& panels, QWidget* parent);

  // The eight commands, Ctrl+C and Ctrl+V, and the grid's pop-up menu.
  void AttachActions(const ActionRegistry& actions);
  // Their enabling rules for the current row.
  void UpdateActions(const ActionRegistry& actions) const;

  // RefreshTablePage: the table is put in order (when asked to) only while
  // the page is shown; the grid is read again and the title follows.
  void Refresh(bool normalise, bool page_shown);

  QTableView* grid() const { return grid_; }
  GridModel* model() const { return model_; }
  QComboBox* number_list() const { return number_list_; }
  QLineEdit* find_edit() const { return find_edit_; }
  QPushButton* find_button() const { return find_button_; }
  QMenu* popup_menu() const { return popup_; }
  // The grid's current cell as the rules count it (row 0 when there is none).
  GridCell Current() const;

 signals:
  // The grid was read again; status panel 1 is cleared.
  void Refreshed();
  // A text for status panel 1 (the search's answer).
  void Status(const QString& text);
  void CurrentMoved();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply(const TableOutcome& outcome);
  void MoveTo(GridCell cell);
  void RunCommand(TableCommand c);
  void Find();
  RowRange Selection() const;

  TableEditor& editor_;
  InplacePanels& panels_;
  GridModel* model_;
  QTableView* grid_;
  QComboBox* number_list_;
  QLineEdit* find_edit_;
  QPushButton* find_button_;
  QMenu* popup_ = nullptr;
  const ActionRegistry* actions_ = nullptr;
};

}  // namespace varnel::ui
