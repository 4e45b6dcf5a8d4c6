#pragma once
// "年間カレンダー": the year calendar of the programme for a year of the
// schedule page's year list, with printing and saving as PDF on one A4
// landscape page. Double-clicking a day asks for that day's run sheet.

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <functional>

#include "core/session/file_session.h"
#include "core/common/prompter.h"
#include "ui/tools/year_calendar_view.h"

namespace varnel::ui {

class YearCalendarDialog : public QDialog {
  Q_OBJECT
 public:
  YearCalendarDialog(const DeviceData& data, Prompter& prompter, FileDialogs& dialogs, std::string home_dir,
                     QWidget* parent);

  // The years offered and the one shown, as the schedule page's year list has them.
  void SetYears(const QStringList& years, int current);
  int year() const;

  // The page as a PDF file, written atomically; false after the error was shown.
  bool SavePdf(const std::string& path);

  YearCalendarView* view() const { return view_; }
  QComboBox* year_list() const { return years_; }
  QPushButton* pdf_button() const { return pdf_; }

 signals:
  void DayActivated(DateValue date);

 private:
  void Rebuild();
  void Print();
  void SavePdfAs();

  const DeviceData& data_;
  Prompter& prompter_;
  FileDialogs& dialogs_;
  std::string home_dir_;
  QComboBox* years_;
  QPushButton* print_;
  QPushButton* pdf_;
  YearCalendarView* view_;
};

}  // namespace varnel::ui
