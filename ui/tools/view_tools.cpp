/*
 * Opens the run sheet, year calendar and year check from the registry's actions. Each dialog is
 * made on first use, parented to window_, then reused and run modally. The run sheet gets the
 * clock's date from its menu command, or the day activated in the calendar. The calendar and check
 * get the schedule page's years. Each starts on its own remembered ToolYear, which records the
 * year chosen in its list.
 */
#include "ui/tools/view_tools.h"

#include "core/calendar/area_table.h"
#include "ui/actions/action_registry.h"
#include "ui/qt_text.h"
#include "ui/tools/run_sheet_dialog.h"
#include "ui/tools/year_calendar_dialog.h"
#include "ui/tools/year_check_dialog.h"

namespace varnel::ui {

ViewTools::ViewTools(ViewToolsDeps deps, const ActionRegistry& actions, QWidget* window)
    : QObject(window), deps_(std::move(deps)), window_(window) {
  actions.Connect(Act::RunSheet, this,
          [this] { OpenRunSheet(static_cast<DateValue>(static_cast<long>(deps_.clock->Now()))); });
  actions.Connect(Act::YearCalendar, this, [this] { OpenCalendar(); });
  actions.Connect(Act::YearCheck, this, [this] { OpenCheck(); });
}

RunSheetDialog* ViewTools::run_sheet() {
  if (!run_sheet_) {
    run_sheet_ = new RunSheetDialog(*deps_.data, deps_.area_names, *deps_.prompter, *deps_.dialogs, deps_.home_dir,
                                    window_);
  }
  return run_sheet_;
}

YearCalendarDialog* ViewTools::calendar() {
  if (!calendar_) {
    calendar_ = new YearCalendarDialog(*deps_.data, *deps_.prompter, *deps_.dialogs, deps_.home_dir, window_);
    // A day activated in the calendar opens that day's run sheet on top of the calendar.
    connect(calendar_, &YearCalendarDialog::DayActivated, this, &ViewTools::OpenRunSheet);
    connect(calendar_->year_list(), &QComboBox::activated, this,
            [this] { calendar_year_.Choose(calendar_->year_list()->currentText().toInt()); });
  }
  return calendar_;
}

YearCheckDialog* ViewTools::check() {
  if (!check_) {
    check_ = new YearCheckDialog(*deps_.data, deps_.area_names, window_);
    connect(check_->year_list(), &QComboBox::activated, this,
            [this] { check_year_.Choose(check_->year_list()->currentText().toInt()); });
  }
  return check_;
}

int ViewTools::Area() const {
  const int area = deps_.general_area ? deps_.general_area() : -1;
  // The general area is used only when it is in range. Otherwise the file header's area is used,
  // if valid, else kTokyoArea; a general area of -1 with a valid header area takes the header's.
  if (area >= 0 && area < kAreaCount) return area;
  return deps_.data->Hdr.Area < kAreaCount ? deps_.data->Hdr.Area : kTokyoArea;
}

void ViewTools::Years(const ToolYear& choice, QStringList* years, int* current) const {
  QComboBox* list = deps_.schedule_years();
  for (int i = 0; i < list->count(); ++i) *years << list->itemText(i);
  *current = list->currentIndex();
  // The schedule page's index stays when the remembered year is not in its list.
  const int chosen = years->indexOf(QString::number(choice.Year(list->currentText().toInt())));
  if (chosen >= 0) *current = chosen;
}

void ViewTools::OpenRunSheet(DateValue date) {
  RunSheetDialog* sheet = run_sheet();
  sheet->SetDate(date);
  sheet->OfferArea(Area());
  sheet->ShowRunSheet();
  // Modal: the calendar signal that led here waits until the sheet closes.
  sheet->exec();
}

void ViewTools::OpenCalendar() {
  QStringList years;
  int current = -1;
  Years(calendar_year_, &years, &current);
  YearCalendarDialog* dialog = calendar();
  dialog->SetYears(years, current);
  dialog->exec();
}

void ViewTools::OpenCheck() {
  QStringList years;
  int current = -1;
  Years(check_year_, &years, &current);
  YearCheckDialog* dialog = check();
  dialog->SetYears(years, current);
  // The area is offered and the check run before exec, so the dialog opens with results.
  dialog->OfferArea(Area());
  dialog->Check();
  dialog->exec();
}

}  // namespace varnel::ui
