/*
 * Converts between the seven general-settings fields and their list positions through a table of
 * member pointers, and reads item texts out of fixed bar-separated lists.
 */
#include "core/data/hdr_selections.h"

namespace varnel {

namespace {

// The fields in list order.
std::array<uint8_t HdrInfo::*, kHdrListCount> Fields() {
  // The order must match HdrList, since index i of this array is treated as list i in both
  // conversions.
  return {&HdrInfo::Ser1Baud, &HdrInfo::Ser1Prty, &HdrInfo::Ser1Stop, &HdrInfo::Ser2Baud,
          &HdrInfo::Ser2Prty, &HdrInfo::Ser2Stop, &HdrInfo::Area};
}

}  // namespace

const char* HdrListItems(HdrList list) {
  switch (list) {
    case kSer1Baud:
      return "1200|2400|4800|9600|19200";
    case kSer2Baud:
      return "1200|2400|4800|9600|19200|31250(MIDI)";
    case kSer1Prty:
    case kSer2Prty:
      return "無し|EVEN|ODD";
    case kSer1Stop:
    case kSer2Stop:
      return "1|2";
    default:
      return "";
  }
}

std::string HdrListItem(HdrList list, int index) {
  std::string items = HdrListItems(list);
  if (index < 0 || items.empty()) return {};
  // Each pass drops one leading item. For index 2 in "1|2", the second search finds no bar and the
  // result is empty.
  for (int i = 0; i < index; ++i) {
    const size_t bar = items.find('|');
    if (bar == std::string::npos) return {};
    items.erase(0, bar + 1);
  }
  return items.substr(0, items.find('|'));
}

int HdrListLength(HdrList list, int area_count) {
  if (list == kArea) return area_count;
  int count = 1;
  // Counts one more than the bars, so "無し|EVEN|ODD" gives 3.
  for (const char* p = HdrListItems(list); *p; ++p) count += *p == '|';
  return count;
}

HdrSelections HdrToSelections(const HdrInfo& hdr) {
  HdrSelections sel{};
  const auto fields = Fields();
  for (int i = 0; i < kHdrListCount; ++i) sel[i] = hdr.*fields[i];
  return sel;
}

void HdrFromSelections(const HdrSelections& sel, HdrInfo& hdr) {
  const auto fields = Fields();
  // A negative selection becomes 255, and any other is stored by its low byte.
  for (int i = 0; i < kHdrListCount; ++i) hdr.*fields[i] = sel[i] < 0 ? 255 : static_cast<uint8_t>(sel[i]);
}

}  // namespace varnel
