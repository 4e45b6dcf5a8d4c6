#pragma once
// The general settings as the seven list selections of their page, and back:
// the one place that knows which field of HdrInfo each list holds. The
// settings file, the device line, the page, the command line and the send
// all convert through here.

#include <array>
#include <string>

#include "core/data/device_data.h"

namespace varnel {

// The seven lists of the general settings page, in the order of HdrInfo.
enum HdrList { kSer1Baud, kSer1Prty, kSer1Stop, kSer2Baud, kSer2Prty, kSer2Stop, kArea, kHdrListCount };

inline constexpr int kMidiBaudIndex = 5;  // 31250(MIDI), on serial port 2 only

// Item texts of the six serial lists, "|"-separated as the page fills them;
// empty for the area list (the area table's names).
const char* HdrListItems(HdrList list);

// The text of item `index` of a serial list ("9600", "EVEN"); empty for the
// area list and for an index the list has not.
std::string HdrListItem(HdrList list, int index);

// How many items a list offers: a serial list's items, or `area_count` for
// the area list. An index at or past it is none the page offers, and none
// the device can be sent.
int HdrListLength(HdrList list, int area_count);

// The position selected in each list; -1 = none selected.
using HdrSelections = std::array<int, kHdrListCount>;

// The stored settings as positions in the lists.
HdrSelections HdrToSelections(const HdrInfo& hdr);

// Writes the selections into the settings' seven fields; a list without a
// selection stores 255, which no list offers. HdrInfoChanged is left as it is.
void HdrFromSelections(const HdrSelections& sel, HdrInfo& hdr);

}  // namespace varnel
