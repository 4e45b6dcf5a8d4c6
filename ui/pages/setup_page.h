#pragma once
// The general settings page "全般設定": speed, parity and stop bits of the
// device's two serial ports and its area, held in seven lists until "適用".

#include <QComboBox>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "core/data/device_data.h"
#include "core/session/hdr_page.h"

namespace varnel::ui {

class SetupPage : public QWidget {
  Q_OBJECT
 public:
  SetupPage(HdrInfo& hdr, const std::vector<std::string>& area_names, QWidget* parent);

  // Fills the lists from the settings; no operator change.
  void ShowHdrInfo();
  const HdrPageState& selections() const { return sel_; }
  QComboBox* list(HdrList which) const { return lists_[which]; }
  QPushButton* apply_button() const { return apply_; }

 signals:
  void Changed();

 private:
  void ShowSelections();
  HdrInfo& hdr_;
  HdrPageState sel_;
  std::array<QComboBox*, kHdrListCount> lists_{};
  QPushButton* apply_;
};

}  // namespace varnel::ui
