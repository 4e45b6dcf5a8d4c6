#pragma once
// The schedule page "スケジュール編集": the clock, the year list and the
// schedule grid with each entry's year bar. It turns the grid's events into
// the ScheduleEditor's rules (core/session/schedule_editor.h) and reads the
// grid again after each one.

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QWidget>

#include "core/data/device_data.h"
#include "core/session/schedule_editor.h"
#include "core/session/window_state.h"
#include "ui/grids/grid_model.h"

namespace varnel::ui {

class ActionRegistry;
class InplacePanels;

class SchedulePage : public QWidget {
  Q_OBJECT
 public:
  SchedulePage(ScheduleEditor& editor, WindowState& state, InplacePanels& panels, QWidget* parent);

  // The schedule's six commands and the grid's pop-up menu.
  void AttachActions(const ActionRegistry& actions);
  // Their enabling rules for the current row.
  void UpdateActions(const ActionRegistry& actions) const;

  // The day states for the year shown, then the grid, the year bars and the
  // title (through Refreshed).
  void Refresh();
  void ShowClock(DateValue now);
  // The year list sits at the left edge of the year bar column.
  void PlaceYearList();
  void FillYears();

  QTableView* grid() const { return grid_; }
  GridModel* model() const { return model_; }
  QComboBox* year_list() const { return year_list_; }
  QLabel* time_label() const { return time_label_; }
  QMenu* popup_menu() const { return popup_; }
  // The grid's current cell as the rules count it (row 0 when there is none).
  GridCell Current() const;

 signals:
  void Refreshed();
  // The current cell moved: the commands' enabling follows.
  void CurrentMoved();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // After a rule: the panels, the grid read again, the cursor moved.
  void Apply(const SchedOutcome& outcome);
  void MoveTo(GridCell cell);
  void RunCommand(SchedCommand c);
  void TableChosen(const QString& text);

  ScheduleEditor& editor_;
  WindowState& state_;
  InplacePanels& panels_;
  GridModel* model_;
  QTableView* grid_;
  QLabel* time_label_;
  QComboBox* year_list_;
  QLabel* year_caption_;
  QWidget* top_panel_;
  QMenu* popup_ = nullptr;
};

}  // namespace varnel::ui
