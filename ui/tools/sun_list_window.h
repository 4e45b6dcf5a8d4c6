#pragma once
// "日出・日没リスト": every day of a year in one area with sunrise, sunset,
// daylight, a day/night bar and the holiday name, and its CSV export.
// A tool window of the main window: modeless and kept above it. Keeps its
// area while hidden; opens on the year the schedule page shows, or on the
// year the operator chose in it before during this run.

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include "core/common/clock.h"
#include "core/session/file_session.h"
#include "core/common/prompter.h"
#include "core/session/settings_store.h"
#include "core/session/tool_rules.h"
#include "ui/tools/sun_list_grid.h"

namespace varnel::ui {

class SunListWindow : public QWidget {
  Q_OBJECT
 public:
  SunListWindow(const std::vector<std::string>& area_names, SettingsStore& ini, const Clock& clock,
                Prompter& prompter, FileDialogs& dialogs, std::string home_dir, QWidget* owner);

  // Before showing: the general settings page's area, taken only while the
  // list has none, and the year the schedule page shows.
  void Prepare(int settings_area, int schedule_year);

  // "本日": the current year, with today's row selected and in view.
  void Today();
  // "エクスポート...": the list as CSV into a file the operator chooses.
  void Export();
  int year() const { return year_; }

  QComboBox* area_list() const { return area_; }
  QComboBox* year_list() const { return year_list_; }
  QAction* today_action() const { return today_; }
  QAction* export_action() const { return export_; }
  QTableView* grid() const { return grid_; }
  const SunListModel* model() const { return model_; }

 signals:
  void VisibilityChanged(bool visible);

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Fill();
  void ShowYears();
  void UpdateActions();
  int CurrentYear() const;

  SettingsStore& ini_;
  const Clock& clock_;
  Prompter& prompter_;
  FileDialogs& dialogs_;
  std::string home_dir_;
  int year_ = 0;
  int schedule_year_ = 0;
  ToolYear year_choice_;
  QComboBox* area_;
  QComboBox* year_list_;
  QAction* today_;
  QAction* export_;
  SunListModel* model_;
  QTableView* grid_;
};

}  // namespace varnel::ui
