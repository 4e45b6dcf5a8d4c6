#pragma once
// The time table page "時間表編集" and the pattern page "パターン編集": a
// number list above the grid of the chosen table or pattern.

#include <QComboBox>
#include <QTableView>
#include <QWidget>

#include "core/data/device_data.h"
#include "core/session/edit_session.h"
#include "core/session/window_state.h"
#include "ui/grids/grid_model.h"

namespace varnel::ui {

class NumberGridPage : public QWidget {
  Q_OBJECT
 public:
  enum Kind { kTables, kPatterns };
  NumberGridPage(Kind kind, EditSession& edits, WindowState& state, QWidget* parent);

  // Reads the grid again (RefreshTablePage / RefreshPatternPage); with
  // normalise the shown table or pattern is sorted first.
  void Refresh(bool normalise);

  QTableView* grid() const { return grid_; }
  QComboBox* number_list() const { return number_list_; }
  int& current() const;
  // A command's button in the top bar, after the number list.
  void AddTool(QAction* action);

 signals:
  void Refreshed();

 private:
  Kind kind_;
  EditSession& edits_;
  DeviceData& data_;
  WindowState& state_;
  GridModel* model_;
  QTableView* grid_;
  QComboBox* number_list_;
  QWidget* top_;
};

}  // namespace varnel::ui
