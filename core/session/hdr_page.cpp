/*
 * Keeps the general settings page's seven list selections apart from its widgets. It shows stored
 * settings as list indexes, applies an operator's change and marks the settings changed, and turns
 * the selections back into a settings line.
 */
#include "core/session/hdr_page.h"

#include "core/data/settings_file.h"

namespace varnel {

bool HdrPageState::AllSelected() const {
  for (int i : index) {
    if (i < 0) return false;
  }
  return true;
}

void HdrOptComboChange(HdrPageState& sel, HdrList list, int index, HdrInfo& hdr) {
  sel.index[list] = index;
  hdr.HdrInfoChanged = true;
  // The MIDI baud index on port 2 locks it and resets its parity and stop lists to index 0; any
  // other baud unlocks them.
  sel.port2_locked = sel.index[kSer2Baud] == kMidiBaudIndex;
  if (sel.port2_locked) {
    sel.index[kSer2Prty] = 0;
    sel.index[kSer2Stop] = 0;
  }
}

HdrPageState ShowHdrInfo(const HdrInfo& hdr, int area_count) {
  const HdrSelections values = HdrToSelections(hdr);
  HdrPageState sel;
  for (int i = 0; i < kHdrListCount; ++i) {
    // A stored value at or past its list length (HdrListLength with the area count) shows as -1,
    // no selection.
    sel.index[i] = values[i] < HdrListLength(static_cast<HdrList>(i), area_count) ? values[i] : -1;
  }
  sel.port2_locked = hdr.Ser2Baud == kMidiBaudIndex;
  return sel;
}

std::string CfgLineFromSelections(const HdrPageState& sel) {
  HdrInfo hdr;
  HdrFromSelections(sel.index, hdr);
  return SettingsLine(hdr);
}

bool PutHdrInfoEnabled(bool connected, const HdrInfo& hdr, const HdrPageState& sel) {
  return connected && hdr.HdrInfoChanged && sel.AllSelected();
}

}  // namespace varnel
