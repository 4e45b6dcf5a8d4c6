#pragma once
// The schedule page "スケジュール編集": the clock, the year list and the
// schedule grid with each entry's year bar.

#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QWidget>

#include "core/data/device_data.h"
#include "core/session/window_state.h"
#include "ui/grids/grid_model.h"

namespace varnel::ui {

class SchedulePage : public QWidget {
  Q_OBJECT
 public:
  SchedulePage(DeviceData& data, WindowState& state, QWidget* parent);

  // The day states for the year shown, then a repaint.
  void Refresh();
  void ShowClock(DateValue now);
  // The year list sits at the left edge of the year bar column.
  void PlaceYearList();
  void FillYears();

  QTableView* grid() const { return grid_; }
  GridModel* model() const { return model_; }
  QComboBox* year_list() const { return year_list_; }
  QLabel* time_label() const { return time_label_; }

 signals:
  void Refreshed();

 private:
  DeviceData& data_;
  WindowState& state_;
  GridModel* model_;
  QTableView* grid_;
  QLabel* time_label_;
  QComboBox* year_list_;
  QLabel* year_caption_;
  QWidget* top_panel_;
};

}  // namespace varnel::ui
