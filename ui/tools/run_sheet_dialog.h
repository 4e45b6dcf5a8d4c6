#pragma once
// "1日の実行表": for a date and an area, the time table that runs and every
// pattern record the device outputs that day, with copying to the clipboard
// and CSV export (CP932, CR LF, saved atomically).

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "core/session/file_session.h"
#include "core/common/prompter.h"
#include "core/tools/run_sheet.h"

namespace varnel::ui {

class RunSheetDialog : public QDialog {
  Q_OBJECT
 public:
  RunSheetDialog(const DeviceData& data, const std::vector<std::string>& area_names, Prompter& prompter,
                 FileDialogs& dialogs, std::string home_dir, QWidget* parent);

  // The date shown next ("yyyy/mm/dd" in the date field).
  void SetDate(DateValue date);
  // The area, only while none is chosen yet (the dialog keeps the operator's choice).
  void OfferArea(int area);
  // Builds the run sheet of the date field and the area; a date field that
  // holds no date shows "不正な日付です" and leaves the list as it was.
  bool ShowRunSheet();
  // The shown heading and rows as lines with tab-separated fields, each ended
  // by a line break: what the copy puts on the clipboard.
  QString LinesText() const;
  // Writes the CSV file; false after the error was shown.
  bool ExportCsv(const std::string& path);

  QLineEdit* date_edit() const { return date_; }
  QComboBox* area_list() const { return areas_; }
  QLabel* heading_label() const { return heading_; }
  QTreeWidget* list() const { return list_; }
  QPushButton* export_button() const { return export_; }

 private:
  void ExportAs();
  void UpdateButtons();

  const DeviceData& data_;
  Prompter& prompter_;
  FileDialogs& dialogs_;
  std::string home_dir_;
  RunSheet sheet_;
  bool shown_ = false;
  QLineEdit* date_;
  QComboBox* areas_;
  QPushButton* show_;
  QLabel* heading_;
  QTreeWidget* list_;
  QPushButton* copy_;
  QPushButton* export_;
};

}  // namespace varnel::ui
