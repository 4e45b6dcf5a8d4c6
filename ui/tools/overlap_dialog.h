#pragma once
// "スケジュールの重複チェック": lists the days of a range of years on which
// more than one schedule entry applies. Modal; the result stays until the
// next check.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>

#include "core/session/tool_rules.h"
#include <QPushButton>

#include "core/data/device_data.h"
#include "core/common/prompter.h"
#include "core/session/settings_store.h"
#include "ui/tools/result_pane.h"

namespace varnel::ui {

class OverlapDialog : public QDialog {
  Q_OBJECT
 public:
  // shown_year: the year the schedule page shows, read at every showing.
  OverlapDialog(DeviceData& data, const uint16_t& shown_year, SettingsStore& ini, Prompter& prompter,
                QWidget* parent);

  // "チェック".
  void Check();

  QComboBox* first_year_list() const { return y0_; }
  QComboBox* last_year_list() const { return y1_; }
  QCheckBox* every_year_check() const { return every_year_; }
  QPushButton* check_button() const { return ok_; }
  ResultPane* result() const { return result_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  DeviceData& data_;
  const uint16_t& shown_year_;
  SettingsStore& ini_;
  Prompter& prompter_;
  QComboBox* y0_;
  QComboBox* y1_;
  QCheckBox* every_year_;
  QPushButton* ok_;
  ResultPane* result_;
  // The range the operator chose in an earlier opening of this run.
  ToolYear first_choice_;
  ToolYear last_choice_;
};

}  // namespace varnel::ui
