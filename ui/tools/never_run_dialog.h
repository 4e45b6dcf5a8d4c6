#pragma once
// "実行されないパターン・ステップの検索": simulates one day of a time table
// for an area and a date and lists each step whose pattern is cut off by the
// next step. Modal; keeps its area between openings.

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "core/data/device_data.h"
#include "core/common/prompter.h"
#include "core/session/settings_store.h"
#include "ui/tools/result_pane.h"

namespace varnel::ui {

class NeverRunDialog : public QDialog {
  Q_OBJECT
 public:
  NeverRunDialog(const DeviceData& data, const std::vector<std::string>& area_names, SettingsStore& ini,
                 Prompter& prompter, QWidget* parent);

  // What the main window hands over before showing it: the date field's
  // text, the general settings page's area (taken only while the dialog has
  // none) and the table to examine (-1: none).
  void Prepare(const std::string& date_text, int settings_area, int table);

  // "チェック"; does nothing while it is disabled.
  void Check();
  int table() const { return table_; }

  QComboBox* area_list() const { return area_; }
  QLineEdit* date_edit() const { return date_; }
  QPushButton* check_button() const { return ok_; }
  ResultPane* result() const { return result_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void UpdateCheckEnabled();

  const DeviceData& data_;
  SettingsStore& ini_;
  Prompter& prompter_;
  int table_ = -1;
  QComboBox* area_;
  QLineEdit* date_;
  QPushButton* ok_;
  ResultPane* result_;
};

}  // namespace varnel::ui
