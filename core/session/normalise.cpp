#include "core/session/normalise.h"

#include "core/data/pattern_ops.h"
#include "core/data/table_ops.h"

namespace varnel {

namespace {

// Sorts the slots with sort(), then finds the slot that carries the tag the
// row's slot carried before.
template <typename Slots, typename Sort>
int SortKeepingRow(Slots& slots, int row, Sort sort) {
  const int count = static_cast<int>(slots.size());
  const bool tracked = row >= 1 && row <= count;
  const int32_t tag = tracked ? slots[row - 1].Tag : 0;
  sort();
  if (!tracked) return 1;
  for (int i = 0; i < count; ++i) {
    if (slots[i].Tag == tag) return i + 1;
  }
  return 1;
}

}  // namespace

int NormaliseTable(DeviceData& data, int n, int row) {
  if (n < 0 || n >= kTableCount) return 1;
  return SortKeepingRow(data.Tables[n].Steps, row, [&] { SortSteps(data, n); });
}

int NormalisePattern(DeviceData& data, int n, int row) {
  if (n < 0 || n >= kPatternCount) return 1;
  return SortKeepingRow(data.Patterns[n].Records, row, [&] { SortRecords(data, n); });
}

}  // namespace varnel
