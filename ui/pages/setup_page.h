#pragma once
// The general settings page "全般設定": speed, parity and stop bits of the
// device's two serial ports and its area, held in seven lists until "適用".
// The selections belong to the window, which keeps them while the page is
// not yet made; the page shows them and takes the operator's choices.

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
  SetupPage(HdrInfo& hdr, HdrPageState& selections, const std::vector<std::string>& area_names, QWidget* parent);

  // The lists show the selections; no operator change.
  void ShowSelections();
  const HdrPageState& selections() const { return sel_; }
  QComboBox* list(HdrList which) const { return lists_[which]; }
  QPushButton* apply_button() const { return apply_; }

 signals:
  // The operator chose in a list.
  void Changed();

 private:
  HdrInfo& hdr_;
  HdrPageState& sel_;
  std::array<QComboBox*, kHdrListCount> lists_{};
  QPushButton* apply_;
};

}  // namespace varnel::ui
