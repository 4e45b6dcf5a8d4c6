#include "ui/tools/view_tools.h"

#include "core/calendar/area_table.h"
#include "ui/actions/action_registry.h"
#include "ui/qt_text.h"
#include "ui/tools/run_sheet_dialog.h"
#include "ui/tools/year_calendar_dialog.h"
#include "ui/tools/year_check_dialog.h"

namespace varnel::ui {

ViewTools::ViewTools(ViewToolsDeps deps, const ActionRegistry& actions, QWidget* window) : QObject(window), deps_(std::move(deps)) {
  const DeviceData& data = *deps_.data;
  run_sheet_ = new RunSheetDialog(data, deps_.area_names, *deps_.prompter, *deps_.dialogs, deps_.home_dir, window);
  calendar_ = new YearCalendarDialog(data, *deps_.prompter, *deps_.dialogs, deps_.home_dir, window);
  check_ = new YearCheckDialog(data, deps_.area_names, window);

  actions.Connect(Act::RunSheet, this,
          [this] { OpenRunSheet(static_cast<DateValue>(static_cast<long>(deps_.clock->Now()))); });
  actions.Connect(Act::YearCalendar, this, [this] { OpenCalendar(); });
  actions.Connect(Act::YearCheck, this, [this] { OpenCheck(); });
  connect(calendar_, &YearCalendarDialog::DayActivated, this, &ViewTools::OpenRunSheet);
  connect(calendar_->year_list(), &QComboBox::activated, this,
          [this] { calendar_year_.Choose(calendar_->year_list()->currentText().toInt()); });
  connect(check_->year_list(), &QComboBox::activated, this,
          [this] { check_year_.Choose(check_->year_list()->currentText().toInt()); });
}

int ViewTools::Area() const {
  const int area = deps_.general_area ? deps_.general_area() : -1;
  if (area >= 0 && area < kAreaCount) return area;
  return deps_.data->Hdr.Area < kAreaCount ? deps_.data->Hdr.Area : kTokyoArea;
}

void ViewTools::Years(const ToolYear& choice, QStringList* years, int* current) const {
  QComboBox* list = deps_.schedule_years();
  for (int i = 0; i < list->count(); ++i) *years << list->itemText(i);
  *current = list->currentIndex();
  const int chosen = years->indexOf(QString::number(choice.Year(list->currentText().toInt())));
  if (chosen >= 0) *current = chosen;
}

void ViewTools::OpenRunSheet(DateValue date) {
  run_sheet_->SetDate(date);
  run_sheet_->OfferArea(Area());
  run_sheet_->ShowRunSheet();
  run_sheet_->exec();
}

void ViewTools::OpenCalendar() {
  QStringList years;
  int current = -1;
  Years(calendar_year_, &years, &current);
  calendar_->SetYears(years, current);
  calendar_->exec();
}

void ViewTools::OpenCheck() {
  QStringList years;
  int current = -1;
  Years(check_year_, &years, &current);
  check_->SetYears(years, current);
  check_->OfferArea(Area());
  check_->Check();
  check_->exec();
}

}  // namespace varnel::ui
