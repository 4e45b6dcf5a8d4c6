#include "core/data/send_order.h"

#include <algorithm>

#include "core/data/pattern_ops.h"
#include "core/data/slot_list.h"
#include "core/data/table_ops.h"

namespace varnel {

void PutInSendOrder(DeviceData& data) {
  // The order of the entries decides which one runs on a day: it stays.
  const auto used = [](const SchItem& e) { return SlotUsed(e); };
  if (!std::is_partitioned(data.Schedule.begin(), data.Schedule.end(), used)) {
    std::stable_partition(data.Schedule.begin(), data.Schedule.end(), used);
  }
  for (int t = 0; t < kTableCount; ++t) SortSteps(data, t);
  for (int p = 0; p < kPatternCount; ++p) SortRecords(data, p);
}

}  // namespace varnel
