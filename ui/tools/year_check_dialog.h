#pragma once
// "年間チェック": the whole-year check of the programme for a year and an
// area, one line per finding and the summary in the status text; the lines
// can be copied to the clipboard.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "core/data/device_data.h"

namespace varnel::ui {

class YearCheckDialog : public QDialog {
  Q_OBJECT
 public:
  YearCheckDialog(const DeviceData& data, const std::vector<std::string>& area_names, QWidget* parent);

  // The years offered and the one chosen, as the schedule page's year list has them.
  void SetYears(const QStringList& years, int current);
  // The area, only while none is chosen yet (the dialog keeps the operator's choice).
  void OfferArea(int area);
  // Checks the chosen year and area and shows the lines.
  void Check();
  // The shown lines, each ended by a line break, as the copy puts them on the clipboard.
  QString LinesText() const;

  QListWidget* result_list() const { return list_; }
  QLabel* status_label() const { return status_; }
  QComboBox* area_list() const { return areas_; }
  QComboBox* year_list() const { return years_; }

 private:
  void UpdateButtons();

  const DeviceData& data_;
  QComboBox* years_;
  QComboBox* areas_;
  QPushButton* check_;
  QPushButton* copy_;
  QListWidget* list_;
  QLabel* status_;
};

}  // namespace varnel::ui
