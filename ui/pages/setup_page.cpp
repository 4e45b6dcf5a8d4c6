/*
 * A settings page of seven combo lists, grouped as two port boxes of three lists each plus an area
 * list, tied to a selection state held by the caller. Each list passes the operator's pick through
 * HdrOptComboChange into the selections and header info. ShowSelections then redraws every list
 * from the selections, and Changed is emitted. The lists are created first in one loop and later
 * moved into their group boxes.
 */
#include "ui/pages/setup_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/qt_text.h"
#include "ui/list_popup.h"

namespace varnel::ui {

namespace {

// Object names by list index; the array is sized kHdrListCount, so the loop below names each list.
const char* const kListNames[kHdrListCount] = {"Ser1BaudCombo", "Ser1PrtyCombo", "Ser1StopCombo", "Ser2BaudCombo",
                                               "Ser2PrtyCombo", "Ser2StopCombo", "AreaComboBox"};

QGroupBox* PortBox(const char* title, QComboBox* baud, QComboBox* prty, QComboBox* stop, QWidget* parent) {
  auto* box = new QGroupBox(Q(title), parent);
  auto* grid = new QGridLayout(box);
  const char* captions[] = {"ボーレート", "パリティ", "ストップ"};
  QComboBox* lists[] = {baud, prty, stop};
  for (int i = 0; i < 3; ++i) {
    grid->addWidget(new QLabel(Q(captions[i]), box), 0, i);
    grid->addWidget(lists[i], 1, i);
    // Each list was made on the page; setParent moves it into the box, in the same column as its
    // caption.
    lists[i]->setParent(box);
  }
  return box;
}

}  // namespace

SetupPage::SetupPage(HdrInfo& hdr, HdrPageState& selections, const std::vector<std::string>& area_names,
                     QWidget* parent)
    : QWidget(parent), hdr_(hdr), sel_(selections) {
  setObjectName("SetupSheet");
  for (int i = 0; i < kHdrListCount; ++i) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(kListNames[i]);
    LimitListRows(combo, 10);
    // The area list is made wider than the six port lists.
    combo->setMinimumWidth(i == kArea ? 180 : 110);
    if (i == kArea) {
      for (const auto& name : area_names) combo->addItem(Q(name));
    } else {
      // Port list items arrive as one '|'-separated string.
      combo->addItems(Q(HdrListItems(static_cast<HdrList>(i))).split('|'));
    }
    // Starts with nothing chosen; the ShowSelections call at the end sets the stored choice.
    combo->setCurrentIndex(-1);
    lists_[i] = combo;
    // Only the operator's choice counts as a change; filling by program uses a signal blocker.
    connect(combo, &QComboBox::activated, this, [this, i](int index) {
      HdrOptComboChange(sel_, static_cast<HdrList>(i), index, hdr_);
      ShowSelections();
      emit Changed();
    });
  }
  auto* frame = new QWidget(this);
  auto* frame_layout = new QVBoxLayout(frame);
  frame_layout->addWidget(PortBox("シリアルポート1", lists_[kSer1Baud], lists_[kSer1Prty], lists_[kSer1Stop], frame));
  frame_layout->addWidget(PortBox("シリアルポート2", lists_[kSer2Baud], lists_[kSer2Prty], lists_[kSer2Stop], frame));
  auto* area_box = new QGroupBox(Q("地域"), frame);
  auto* area_layout = new QHBoxLayout(area_box);
  area_layout->addWidget(lists_[kArea]);
  lists_[kArea]->setParent(area_box);
  area_layout->addStretch(1);
  frame_layout->addWidget(area_box);
  apply_ = new QPushButton(Q("適用"), frame);
  apply_->setObjectName("SetInfBtn");
  // The apply button starts disabled.
  apply_->setEnabled(false);
  auto* button_row = new QHBoxLayout;
  button_row->addStretch(1);
  button_row->addWidget(apply_);
  frame_layout->addLayout(button_row);
  frame->setMaximumWidth(520);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addStretch(1);
  ShowSelections();
}

void SetupPage::ShowSelections() {
  for (int i = 0; i < kHdrListCount; ++i) {
    const QSignalBlocker block(lists_[i]);
    // A stored index at or beyond the list's item count shows no choice; index 7 on a 5-item list
    // gives -1. The blocker keeps this display from counting as a change.
    lists_[i]->setCurrentIndex(sel_.index[i] < lists_[i]->count() ? sel_.index[i] : -1);
  }
  // While port2_locked is set, parity and stop bits of port 2 are disabled; its speed list stays
  // enabled.
  lists_[kSer2Prty]->setEnabled(!sel_.port2_locked);
  lists_[kSer2Stop]->setEnabled(!sel_.port2_locked);
}

}  // namespace varnel::ui
