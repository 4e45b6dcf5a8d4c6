#pragma once
// The three tools that show what the device will do: "1日の実行表...",
// "年間カレンダー..." and "年間チェック...": what their commands in the Tools
// menu open, and the values each is handed when it opens (today's date, the
// general settings page's area, the schedule page's years, or a year chosen
// in the tool before during this run).

#include <QComboBox>
#include <QObject>
#include <functional>

#include "core/common/clock.h"
#include "core/data/device_data.h"
#include "core/session/file_session.h"
#include "core/common/prompter.h"
#include "core/session/tool_rules.h"

namespace varnel::ui {

class ActionRegistry;
class RunSheetDialog;
class YearCalendarDialog;
class YearCheckDialog;

struct ViewToolsDeps {
  const DeviceData* data = nullptr;
  const Clock* clock = nullptr;
  std::vector<std::string> area_names;
  Prompter* prompter = nullptr;
  FileDialogs* dialogs = nullptr;
  std::string home_dir;
  std::function<int()> general_area;          // the general settings page's area, -1 when none
  std::function<QComboBox*()> schedule_years;  // the schedule page's year list
};

class ViewTools : public QObject {
  Q_OBJECT
 public:
  // Opens the tools from the registry's RunSheet, YearCalendar and YearCheck.
  ViewTools(ViewToolsDeps deps, const ActionRegistry& actions, QWidget* window);

  // The run sheet of a date, opened modally.
  void OpenRunSheet(DateValue date);
  void OpenCalendar();
  void OpenCheck();

  // Each is made when first opened (or asked for), then kept.
  RunSheetDialog* run_sheet();
  YearCalendarDialog* calendar();
  YearCheckDialog* check();

 private:
  int Area() const;
  // The schedule page's years, and the one to show: chosen in the tool
  // before during this run, else the schedule page's.
  void Years(const ToolYear& choice, QStringList* years, int* current) const;

  ViewToolsDeps deps_;
  QWidget* window_;
  RunSheetDialog* run_sheet_ = nullptr;
  YearCalendarDialog* calendar_ = nullptr;
  YearCheckDialog* check_ = nullptr;
  ToolYear calendar_year_;
  ToolYear check_year_;
};

}  // namespace varnel::ui
