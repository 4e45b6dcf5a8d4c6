#pragma once
// The schedule page "スケジュール編集": the clock, the year list and the
// schedule grid with each entry's year bar, over the ScheduleEditor's rules
// (core/session/schedule_editor.h).

#include <QComboBox>
#include <QLabel>

#include "core/common/date_value.h"
#include "core/session/schedule_editor.h"
#include "core/session/window_state.h"
#include "ui/pages/grid_page.h"

namespace varnel::ui {

class SchedulePage : public GridPage {
 public:
  SchedulePage(ScheduleEditor& editor, EditSession& edits, WindowState& state, QWidget* parent);

  // The day states for the year shown, then the grid and its year bars read again.
  void Refresh();
  void ShowClock(DateValue now);
  // The year list sits at the left edge of the year bar column.
  void PlaceYearList();
  void FillYears();

  QComboBox* year_list() const { return year_list_; }
  QLabel* time_label() const { return time_label_; }

 protected:
  bool CommandEnabled(int rule, int row) const override;
  void RunCommand(int rule) override;
  bool MenuOpens() const override { return true; }
  bool CellKey(QKeyEvent* key, GridCell at) override;
  void CellDoubleClicked(GridCell at) override;

 private:
  ScheduleEditor& editor_;
  WindowState& state_;
  QLabel* time_label_;
  QComboBox* year_list_;
  QLabel* year_caption_;
};

}  // namespace varnel::ui
