#include "core/data/hdr_selections.h"

namespace varnel {

namespace {

// The fields in list order.
std::array<uint8_t HdrInfo::*, kHdrListCount> Fields() {
  return {&HdrInfo::Ser1Baud, &HdrInfo::Ser1Prty, &HdrInfo::Ser1Stop, &HdrInfo::Ser2Baud,
          &HdrInfo::Ser2Prty, &HdrInfo::Ser2Stop, &HdrInfo::Area};
}

}  // namespace

HdrSelections HdrToSelections(const HdrInfo& hdr) {
  HdrSelections sel{};
  const auto fields = Fields();
  for (int i = 0; i < kHdrListCount; ++i) sel[i] = hdr.*fields[i];
  return sel;
}

void HdrFromSelections(const HdrSelections& sel, HdrInfo& hdr) {
  const auto fields = Fields();
  for (int i = 0; i < kHdrListCount; ++i) hdr.*fields[i] = sel[i] < 0 ? 255 : static_cast<uint8_t>(sel[i]);
}

}  // namespace varnel
