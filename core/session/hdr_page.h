#pragma once
// The general settings page without its widgets: the seven list selections,
// what an operator's change does, how the settings are shown and when they
// may be applied or saved.

#include <array>
#include <string>
#include <vector>

#include "core/data/device_data.h"
#include "core/data/hdr_selections.h"  // HdrList, HdrSelections
#include "core/link/transfer_host.h"

namespace varnel {

struct HdrPageState {
  HdrSelections index{-1, -1, -1, -1, -1, -1, -1};  // -1: none
  bool port2_locked = false;  // parity and stop bits of port 2 greyed (MIDI)

  bool AllSelected() const;
};

// An operator's change of one list (a change by the program is not one).
void HdrOptComboChange(HdrPageState& sel, HdrList list, int index, HdrInfo& hdr);

// The selections that show the stored settings; an index beyond its list
// leaves that list without a selection.
HdrPageState ShowHdrInfo(const HdrInfo& hdr, int area_count);

// The one line of a settings file built from the page (selections must all be set).
std::string CfgLineFromSelections(const HdrPageState& sel);

bool PutHdrInfoEnabled(bool connected, const HdrInfo& hdr, const HdrPageState& sel);

}  // namespace varnel
